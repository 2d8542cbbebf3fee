// Buttons, hover, click sounds and the routing of presses to the topmost widget.
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::ui::Button;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RectMask;
using engine::ui::Selectable;
using engine::ui::SelectionState;

// Tests queue touch events through the inherited Down, Move, Up and Tap helpers and check the
// result after Step has run a frame. Canvas coordinates grow upwards from the bottom-left corner.
class Interaction : public UiFixture {
protected:
    // A button with its background image at {100, 50, 200, 100}.
    Button* MakeButton(const std::string& name, Rect r = {100, 50, 200, 100}, GameObject* parent = nullptr) {
        // Panel supplies the background Image and the Button goes on the same object, so a test
        // can reach both through the button's Owner. The object is looked up again by name, so
        // siblings that are alive together need different names.
        Panel(name, r, {90, 160, 60, 255}, parent);
        GameObject* o = parent ? parent->Find(name) : canvas->Owner().Find(name);
        return o->AddComponent<Button>();
    }
};

// Each case runs a whole touch against a fresh button and compares the click count. Only the press
// and the release position decide the outcome; what the finger crosses in between does not matter.
TEST_F(Interaction, ButtonClicksOnlyWhenAPressEndsOnIt) {
    struct Case {
        const char* what;
        Vec2 press;
        std::vector<Vec2> moves;
        Vec2 release;
        bool interactable;
        int clicks;
    };
    // The button spans x 100..300 and y 50..150, so {350, 100} and {50, 20} are outside and {210,
    // 110} is inside. The last case releases exactly on the bottom-left corner, which still counts
    // as inside.
    const Case cases[] = {
        {"tap inside", {200, 100}, {}, {200, 100}, true, 1},
        {"press inside, release outside", {200, 100}, {{350, 100}}, {350, 100}, true, 0},
        {"slide out and back in", {200, 100}, {{350, 100}, {210, 110}}, {210, 110}, true, 1},
        {"press outside, release inside", {50, 20}, {{200, 100}}, {200, 100}, true, 0},
        {"disabled", {200, 100}, {}, {200, 100}, false, 0},
        {"release on the edge", {120, 60}, {}, {100, 50}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Button* b = MakeButton(c.what);
        b->interactable = c.interactable;
        int clicks = 0;
        b->OnClick.Add([&] { ++clicks; });
        Down(c.press);
        // Every touch event gets a frame of its own, so the UI handles the press before it sees
        // the moves and the release.
        Step();
        for (Vec2 m : c.moves) {
            Move(m);
            Step();
        }
        Up(c.release);
        Step();
        EXPECT_EQ(clicks, c.clicks);
        // The click handler holds a reference to this round's counter, and the next case puts its
        // button at the same place. Destroying and flushing here ends both before the loop goes
        // on.
        b->Owner().Destroy();
        scene.FlushDestroyed();
    }
}

TEST_F(Interaction, PressOnALabelClicksTheButtonUnderIt) {
    Button* b = MakeButton("Play");
    // A child's rect is relative to its parent: the label covers x 120..280 and y 70..130 on the
    // canvas, so the tap at {200, 100} lands on the label first and on the button behind it.
    auto* label = Box("Label", {20, 20, 160, 60}, &b->Owner())->AddComponent<engine::ui::Text>("Play");
    label->raycastTarget = true;  // even a hittable label hands the press to its button
    int clicks = 0;
    b->OnClick.Add([&] { ++clicks; });
    Tap({200, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interaction, LookFollowsPressedAndDisabledStates) {
    Button* b = MakeButton("Play");
    b->pressedColor = {100, 100, 100, 255};
    b->disabledColor = {50, 50, 50, 128};
    Image* img = b->Owner().GetComponent<Image>();
    Step();
    EXPECT_EQ(b->State(), SelectionState::Normal);
    // The state tint is kept in stateColor, apart from the panel's own colour, so the normal state
    // is plain white and not the green given to Panel.
    EXPECT_EQ(img->stateColor, Color::White());

    Down({200, 100});
    Step();
    EXPECT_EQ(b->State(), SelectionState::Pressed);
    EXPECT_EQ(img->stateColor, b->pressedColor);
    Move({380, 100});  // slid off: no longer shows pressed
    Step();
    EXPECT_EQ(b->State(), SelectionState::Normal);
    // Ending the touch first leaves the disabled flag as the only thing that can change the look
    // in the next check.
    Up({380, 100});
    Step();

    b->interactable = false;
    Step();
    EXPECT_EQ(img->stateColor, b->disabledColor);

    // Sprite swap changes the sprite and leaves the colour alone.
    b->interactable = true;
    // The image still carries the disabled tint from the step before. The check for white below
    // therefore also proves that leaving the disabled state under SpriteSwap clears the old tint.
    b->transition = engine::ui::Transition::SpriteSwap;
    b->pressedSprite = "button_pressed";
    Down({200, 100});
    Step();
    EXPECT_EQ(img->ShownSprite(), "button_pressed");
    EXPECT_EQ(img->stateColor, Color::White());
    Up({200, 100});
    Step();
    EXPECT_EQ(img->overrideSprite, "");
}

TEST_F(Interaction, HoveredWhileATouchIsDownAndInside) {
    Button* b = MakeButton("Play");
    std::vector<std::string> events;
    // Both handlers write to one list, so the final comparison checks the order of the events and
    // that none is repeated while the finger stays inside.
    b->PointerEntered.Add([&] { events.push_back("enter"); });
    b->PointerExited.Add([&] { events.push_back("exit"); });

    Down({200, 100});
    Step();
    EXPECT_TRUE(b->IsHovered());
    Move({380, 100});
    Step();
    EXPECT_FALSE(b->IsHovered());
    Move({150, 80});
    Step();
    EXPECT_TRUE(b->IsHovered());
    Up({150, 80});
    Step();
    EXPECT_FALSE(b->IsHovered()) << "a released finger hovers nothing";

    // A finger that went down elsewhere still lights what it slides over.
    Down({20, 20});
    Step();
    Move({200, 100});
    Step();
    EXPECT_TRUE(b->IsHovered());
    Up({200, 100});
    Step();
    // The three pairs come from the press and slide off, the slide back in and release, and the
    // finger that arrived from {20, 20} and was then lifted.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit", "enter", "exit", "enter", "exit"}));
}

// Hover belongs to the button and not to a finger: enter fires when the first finger arrives and
// exit when the last one leaves.
TEST_F(Interaction, TwoFingersOnOneButtonEnterAndExitOnce) {
    Button* b = MakeButton("Play");
    int enters = 0, exits = 0;
    b->PointerEntered.Add([&] { ++enters; });
    b->PointerExited.Add([&] { ++exits; });
    Down({150, 100}, 1);
    Down({250, 100}, 2);
    Step();
    // Finger 2 is still down at {250, 100}, so lifting finger 1 must neither clear the hover nor
    // send an exit.
    Up({150, 100}, 1);
    Step();
    EXPECT_TRUE(b->IsHovered());
    Up({250, 100}, 2);
    Step();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(Interaction, ClickSoundHooksRingOnEveryClickOnly) {
    Button* b = MakeButton("Play");
    int own = 0, any = 0, clicks = 0;
    std::vector<std::string> order;
    // Sound and click handlers append to the same list, which pins down that the sound hook runs
    // before OnClick.
    b->OnClickSound.Add([&] { ++own; order.push_back("sound"); });
    // This hook is shared by all selectables and not tied to one button, so it passes the sender
    // along and the handler checks that it is the button tapped here.
    engine::Subscription all = Selectable::AnyClickSound().Subscribe([&](const Selectable& s) {
        EXPECT_EQ(&s, b);
        ++any;
    });
    b->OnClick.Add([&] { ++clicks; order.push_back("click"); });
    Tap({200, 100});
    EXPECT_EQ(order, (std::vector<std::string>{"sound", "click"}));
    Down({200, 100});
    Step();
    Up({390, 10});  // no click, no sound
    Step();
    // With the flag off the button still clicks but stays silent. That is why three presses, one
    // of them released outside, end with two clicks and one call of each sound hook.
    b->clickSound = false;
    Tap({200, 100});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(any, 1);
}

TEST_F(Interaction, HidingAPressedButtonDropsThePress) {
    Button* b = MakeButton("Play");
    int clicks = 0;
    b->OnClick.Add([&] { ++clicks; });
    Down({200, 100});
    Step();
    // The object goes inactive with the finger still down, and the release arrives while it is
    // hidden. The press has to be forgotten, or it would come back as a click or a stuck Pressed
    // look once the object is shown again.
    b->Owner().SetActive(false);
    Up({200, 100});
    Step();
    b->Owner().SetActive(true);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b->State(), SelectionState::Normal);
}

// Deriving from Interaction keeps MakeButton available while these tests run under a suite name of
// their own.
class Routing : public Interaction {};

TEST_F(Routing, TopmostWidgetTakesThePressAndMarksItConsumed) {
    // The two buttons overlap for x 200..300. The press at x 250 hits both, while the tap at x 150
    // can only reach the lower one.
    Button* below = MakeButton("Below", {100, 50, 200, 100});
    Button* above = MakeButton("Above", {200, 50, 150, 100});  // later sibling: drawn on top
    int belowClicks = 0, aboveClicks = 0;
    below->OnClick.Add([&] { ++belowClicks; });
    above->OnClick.Add([&] { ++aboveClicks; });

    Down({250, 100});  // where both are
    Step();
    EXPECT_TRUE(ui->Input().ConsumedThisFrame());
    // Stops the test here if the touch is not there, since the next line reads touch 0.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(ui->Input().IsPointerOverUi(input.GetTouch(0)));
    Up({250, 100});
    Step();
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);

    Tap({150, 100});  // only the one below is there
    EXPECT_EQ(belowClicks, 1);

    Down({20, 180});  // empty canvas: the game's
    Step();
    EXPECT_FALSE(ui->Input().ConsumedThisFrame());
    EXPECT_FALSE(ui->Input().IsPointerOverUi(input.GetTouch(0)));
    Step();
    EXPECT_FALSE(ui->Input().ConsumedThisFrame()) << "consumption is per frame";
}

// Capture follows the finger, not the position: once a press began on a widget, the game must
// ignore that touch wherever it goes until it is lifted.
TEST_F(Routing, APressTakenByTheUiStaysTheUisUntilReleased) {
    MakeButton("Play");
    Down({200, 100});
    Step();
    Move({20, 180});  // off the button, over nothing
    Step();
    EXPECT_TRUE(ui->Input().IsPointerOverUi(input.GetTouch(0)));
    EXPECT_TRUE(ui->Input().IsCaptured(0));
    EXPECT_FALSE(ui->Input().ConsumedThisFrame()) << "only a new press is consumed";
    Up({20, 180});
    Step();
    // In the frame of the release the capture has already ended, yet the touch still counts as the
    // UI's. Without this, game code would see a lone release for a press it never got.
    EXPECT_TRUE(ui->Input().IsPointerOverUi(input.GetTouch(0))) << "its release too";
    EXPECT_FALSE(ui->Input().IsCaptured(0));
}

TEST_F(Routing, APlainPanelBlocksTheGameBehindIt) {
    Panel("Backdrop", {0, 0, 200, 200}, {20, 20, 20, 200});
    Down({100, 100});
    Step();
    EXPECT_TRUE(ui->Input().ConsumedThisFrame());
    Up({100, 100});
    Step();
    // Asking with a bare position needs no touch. The backdrop covers x 0..200, so x 300 is free.
    EXPECT_TRUE(ui->Input().IsPointerOverUi(Vec2{100, 100}));
    EXPECT_FALSE(ui->Input().IsPointerOverUi(Vec2{300, 100}));
    // Not a raycast target: touches go through.
    canvas->Owner().Find("Backdrop")->GetComponent<Image>()->raycastTarget = false;
    // No Step runs between the change and this check, so the query has to read raycastTarget at
    // the time of the call.
    EXPECT_FALSE(ui->Input().IsPointerOverUi(Vec2{100, 100}));
}

TEST_F(Routing, InactiveMaskedAndPassThroughObjectsAreNotHit) {
    // This button fills the whole area behind the others, so its counter shows each tap that the
    // objects in front let through.
    Button* back = MakeButton("Back", {0, 0, 400, 200});
    int backClicks = 0;
    back->OnClick.Add([&] { ++backClicks; });

    Button* hidden = MakeButton("Hidden", {100, 50, 200, 100});
    int hiddenClicks = 0;
    hidden->OnClick.Add([&] { ++hiddenClicks; });
    // The hidden button lies right over the tapped point, but being inactive it leaves the tap to
    // the one behind.
    hidden->Owner().SetActive(false);
    Tap({200, 100});
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(backClicks, 1);

    // A button that sticks out of a masked viewport is only there inside the mask.
    GameObject* view = Box("View", {0, 0, 200, 200});
    view->AddComponent<RectMask>();
    // The row spans x 100..300 and the mask ends at x 200, so only 100..200 can be touched. The
    // tap at x 250 falls through to the back button and raises its count to 2.
    Button* row = MakeButton("Row", {100, 50, 200, 100}, view);
    int rowClicks = 0;
    row->OnClick.Add([&] { ++rowClicks; });
    Tap({150, 100});
    EXPECT_EQ(rowClicks, 1);
    Tap({250, 100});  // the row's part outside the viewport
    EXPECT_EQ(rowClicks, 1);
    EXPECT_EQ(backClicks, 2);

    // A group that lets touches through, with everything under it.
    view->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // The same point clicked the row before. The group sits on the parent, so its setting reaches
    // the row below it.
    Tap({150, 100});
    EXPECT_EQ(rowClicks, 1);
    EXPECT_EQ(backClicks, 3);
}

TEST_F(Routing, NonInteractableGroupStillBlocksButDoesNotClick) {
    Button* b = MakeButton("Play");
    int clicks = 0;
    b->OnClick.Add([&] { ++clicks; });
    // The button's own interactable flag stays true; the group alone makes it report Disabled.
    // Unlike blocksRaycasts, this setting still lets the button take the press away from the game.
    b->Owner().AddComponent<CanvasGroup>()->interactable = false;
    Down({200, 100});
    Step();
    EXPECT_TRUE(ui->Input().ConsumedThisFrame());
    Up({200, 100});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b->State(), SelectionState::Disabled);
}

TEST_F(Routing, HigherCanvasSortOrderIsOnTopForTouchesAndDrawing) {
    // Made later but sorted lower: the HUD canvas stays below the pop-up canvas.
    auto* popup = engine::ui::CreateCanvas(scene, "Popup", W, H, {float(W), float(H)});
    popup->sortOrder = 10;
    auto* hud = engine::ui::CreateCanvas(scene, "Hud", W, H, {float(W), float(H)});
    hud->sortOrder = 0;
    // The panel has no Button, yet as the topmost hit it swallows the tap meant for the button on
    // the lower canvas.
    Panel("Dim", {0, 0, 400, 200}, kBlue, &popup->Owner())->GetRect().Stretch();
    auto* hudButton = Panel("Fire", {0, 0, 400, 200}, kRed, &hud->Owner())->Owner().AddComponent<Button>();
    int fired = 0;
    hudButton->OnClick.Add([&] { ++fired; });

    Tap({200, 100});
    EXPECT_EQ(fired, 0);
    Draw();
    EXPECT_TRUE(Near(Pixel(200, 100), kBlue)) << Str(Pixel(200, 100));

    // Dropping the pop-up to -1 puts it under the HUD at 0, and both touches and drawing must
    // follow the change.
    popup->sortOrder = -1;
    Tap({200, 100});
    EXPECT_EQ(fired, 1);
    Draw();
    EXPECT_TRUE(Near(Pixel(200, 100), kRed)) << Str(Pixel(200, 100));
}

TEST_F(Routing, NestedCanvasWithOverrideSortingDrawsAndTakesTouchesAtItsOrder) {
    auto* hud = canvas;  // sortOrder 0
    auto* top = engine::ui::CreateCanvas(scene, "Top", W, H, {float(W), float(H)});
    top->sortOrder = 5;
    Panel("Cover", {0, 0, 400, 200}, kBlue, &top->Owner());
    // A toast inside the HUD that must show above the other canvas.
    GameObject* toast = Box("Toast", {150, 75, 100, 50}, &hud->Owner());
    // Without overrideSorting a nested canvas stays at its parent's place, here order 0, which is
    // below the cover at 5.
    auto* nested = toast->AddComponent<engine::ui::Canvas>();
    toast->AddComponent<Image>()->color = kGreen;
    auto* b = toast->AddComponent<Button>();
    int clicks = 0;
    b->OnClick.Add([&] { ++clicks; });

    Draw();
    EXPECT_TRUE(Near(Pixel(200, 100), kBlue)) << "in place: under the other canvas";
    Tap({200, 100});
    EXPECT_EQ(clicks, 0);

    // Both values matter: the flag lifts the toast out of the HUD's order and 9 then beats the
    // cover's 5.
    nested->overrideSorting = true;
    nested->sortOrder = 9;
    Draw();
    EXPECT_TRUE(Near(Pixel(200, 100), kGreen)) << Str(Pixel(200, 100));
    // The toast covers only x 150..250 and y 75..125, so this corner still shows the cover.
    EXPECT_TRUE(Near(Pixel(20, 20), kBlue));
    Tap({200, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, AButtonInsideAScrollViewGivesWayToADrag) {
    GameObject* list = Box("List", {0, 0, 400, 200});
    auto* sv = list->AddComponent<engine::ui::ScrollView>();
    sv->viewport = "";
    sv->content = "Content";
    GameObject* content = Box("Content", {0, -200, 400, 400}, list);  // twice the viewport's height
    // The content starts 200 below the viewport, which lines up their top edges. A row at 250
    // inside it therefore appears at y 50..150 on screen.
    Button* b = MakeButton("Row", {0, 250, 400, 100}, content);
    int clicks = 0;
    b->OnClick.Add([&] { ++clicks; });
    Step();
    EXPECT_NEAR(sv->ScrollOffset().y, 0, 0.01f);

    Down({200, 100});
    Step();
    Move({200, 105});  // under the drag threshold: still a press
    Step();
    EXPECT_EQ(b->State(), SelectionState::Pressed);
    Move({200, 140});
    Step();
    EXPECT_EQ(b->State(), SelectionState::Normal) << "the drag took the press over";
    Up({200, 140});
    Step();
    EXPECT_EQ(clicks, 0);
    // The finger went from y 100 to 140. The offset is the full 40, so the distance used up before
    // the drag was recognised is not lost.
    EXPECT_NEAR(sv->ScrollOffset().y, 40, 0.01f) << "the content followed the finger from the press";

    // The row went up 40 with the content: it now spans y 90..190.
    Tap({200, 60});
    // Before the scroll y 60 was inside the row, so a click here would mean that hit testing used
    // the old place.
    EXPECT_EQ(clicks, 0);
    Tap({200, 130});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
