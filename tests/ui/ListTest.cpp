// Scroll views and the recycling list / grid on top of them.
#include "UiFixture.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <map>

namespace uitest {
namespace {

using engine::ui::ListAdapter;
using engine::ui::RecyclingList;
using engine::ui::RectMask;
using engine::ui::RectTransform;
using engine::ui::ScrollView;

// Counts what it is asked to fill, and names each row after its item.
class RecordingAdapter : public ListAdapter {
public:
    explicit RecordingAdapter(int n) : count(n) {}
    int Count() override { return count; }
    // Records the order in which the list asks for items. The name given to the row lets a test
    // tell which item a reused object stands for.
    void Fill(GameObject& row, int index) override {
        fills.push_back(index);
        row.SetName("Item " + std::to_string(index));
    }
    // Open to change, so a test can shrink the data under a live list and then call Refresh.
    int count;
    std::vector<int> fills;
};

// A test builds the view with MakeView, puts a list on the same object with MakeList, hands over
// an adapter and usually runs a Step before it checks rows.
class Lists : public UiFixture {
protected:
    // A 200 x 200 scroll view at the canvas' bottom-left with a masked viewport.
    ScrollView* MakeView(bool vertical = true) {
        GameObject* view = Box("List", {0, 0, 200, 200});
        view->AddComponent<engine::ui::Image>()->color = {30, 30, 40, 255};
        GameObject* vp = scene.CreateObject("Viewport", view);
        // The viewport fills the 200 x 200 view, so the mask and the visible span used in the row
        // counts are the same size.
        vp->AddComponent<RectTransform>()->Stretch();
        vp->AddComponent<RectMask>();
        GameObject* content = scene.CreateObject("Content", vp);
        content->AddComponent<RectTransform>();
        auto* sv = view->AddComponent<ScrollView>();
        // Exactly one axis scrolls, and the list on top lays its rows out along it.
        sv->vertical = vertical;
        sv->horizontal = !vertical;
        return sv;
    }
    RecyclingList* MakeList(ScrollView* sv, Vec2 cell, Vec2 gap, int columns = 1) {
        auto* list = sv->Owner().AddComponent<RecyclingList>();
        // A zero across the scroll direction makes a cell fill the view: {0, 40} gives rows 200
        // wide in a vertical list, and {80, 0} gives cells 200 high in a horizontal one.
        list->cellSize = cell;
        list->spacing = gap;
        list->columns = columns;
        // The factory only builds an empty row under the content object it is given. The item is
        // put in later by the adapter's Fill, since the same row will serve many items.
        list->rowFactory = [this](GameObject& content) {
            GameObject* row = scene.CreateObject("Row", &content);
            row->AddComponent<RectTransform>();
            row->AddComponent<engine::ui::Image>()->color = kGreen;
            return row;
        };
        return list;
    }
    // Returns the item indices of the active rows. Rows that are kept but switched off are
    // skipped, and the result is sorted because reused rows do not stay in item order.
    static std::vector<int> Shown(const RecyclingList& list) {
        std::vector<int> out;
        for (GameObject* r : list.RowObjects())
            if (r->ActiveSelf()) out.push_back(list.IndexOf(*r));
        std::sort(out.begin(), out.end());
        return out;
    }
    static Rect FrameOfRow(const RecyclingList& list, int index) {
        GameObject* r = list.RowFor(index);
        // An item without a row gives a rect that matches no expected frame, so the comparison
        // fails instead of reading through a null pointer.
        return r ? r->GetComponent<RectTransform>()->ScreenRect() : Rect{-1, -1, -1, -1};
    }
    // A finger drags up from (100, 20) by `step` a frame for `frames` frames; returns
    // where it is, still down.
    float DragUp(float step, int frames) {
        Down({100, 20});
        Step();
        float y = 20;
        for (int i = 0; i < frames; ++i) {
            // The step is added before the position is sent, so the first move is already one step
            // above the press. Eight frames of 20 go from 20 to 180.
            Move({100, y += step});
            Step();
        }
        return y;
    }
    // The upper bound is left out: Range(2, 7) is 2, 3, 4, 5, 6, and equal bounds give an empty
    // list.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> v;
        for (int i = from; i < to; ++i) v.push_back(i);
        return v;
    }
};

TEST_F(Lists, OnlyTheVisibleRowsPlusOneExist) {
    ScrollView* sv = MakeView();
    RecyclingList* list = MakeList(sv, {0, 40}, {0, 10});  // a row every 50 units
    RecordingAdapter items(30);
    list->SetAdapter(&items);
    Step();
    // 200 / 50 = 4 rows fill the view; one more covers a half-scrolled view.
    EXPECT_EQ(list->RowObjects().size(), 5u);
    EXPECT_EQ(Shown(*list), Range(0, 5));
    EXPECT_EQ(items.fills, Range(0, 5));
    // Rows run down from the view's top at y 200. Row 0 takes 160..200, and row 3 starts 3 * 50
    // lower, so it takes 10..50.
    EXPECT_TRUE(RectNear(FrameOfRow(*list, 0), {0, 160, 200, 40}));
    EXPECT_TRUE(RectNear(FrameOfRow(*list, 3), {0, 10, 200, 40}));
    // The gap lies only between rows, 29 gaps for 30 rows. The content is 1200 + 290 = 1490 tall,
    // which leaves 1290 to scroll.
    EXPECT_NEAR(sv->Range().y, 30 * 40 + 29 * 10 - 200, 0.01f);
}

TEST_F(Lists, ScrollingReusesRowsAndFillsOnlyTheNewItems) {
    ScrollView* sv = MakeView();
    RecyclingList* list = MakeList(sv, {0, 40}, {0, 10});
    RecordingAdapter items(30);
    list->SetAdapter(&items);
    Step();
    // A copy of the pointers, compared later to prove that scrolling moved the same objects around
    // instead of making new ones.
    std::vector<GameObject*> rows = list->RowObjects();
    items.fills.clear();

    // 125 / 50 = 2.5, so row 2 is the first one in view and five rows reach to item 6. The rows of
    // items 0 and 1 are free to take 5 and 6.
    sv->SetScrollOffset({0, 125});  // two and a half rows down
    Step();
    EXPECT_EQ(Shown(*list), Range(2, 7));
    EXPECT_EQ(items.fills, (std::vector<int>{5, 6})) << "rows 2..4 kept their items";
    EXPECT_EQ(list->RowObjects(), rows) << "no new objects";
    // Item 2's top is 100 below the content top, which is 125 above the view's top.
    EXPECT_TRUE(RectNear(FrameOfRow(*list, 2), {0, 185, 200, 40}));
    EXPECT_EQ(list->RowFor(5)->Name(), "Item 5");

    items.fills.clear();
    // The checks follow without a Step, so the call has to place and fill the rows itself. Item 20
    // starts at 20 * 50 = 1000.
    list->ScrollToIndex(20);
    EXPECT_NEAR(sv->ScrollOffset().y, 1000, 0.01f);
    EXPECT_EQ(Shown(*list), Range(20, 25));
    EXPECT_EQ(items.fills, Range(20, 25));
    EXPECT_TRUE(RectNear(FrameOfRow(*list, 20), {0, 160, 200, 40}));

    // Item 29 would need an offset of 1450, but the range ends at 1290. 1290 / 50 = 25.8, so the
    // first row shown is 25 and the last one rests on the view's bottom.
    list->ScrollToIndex(29);  // the range stops at the last full view
    EXPECT_NEAR(sv->ScrollOffset().y, sv->Range().y, 0.01f);
    EXPECT_EQ(Shown(*list), Range(25, 30));
    EXPECT_TRUE(RectNear(FrameOfRow(*list, 29), {0, 0, 200, 40}));
    EXPECT_EQ(list->RowObjects().size(), 5u);

    list->ScrollToIndex(0);
    EXPECT_EQ(Shown(*list), Range(0, 5));
}

TEST_F(Lists, RefreshFollowsTheCountAndRefillsShownRows) {
    ScrollView* sv = MakeView();
    RecyclingList* list = MakeList(sv, {0, 40}, {0, 10});
    RecordingAdapter items(30);
    list->SetAdapter(&items);
    // Starts far down the list, so that shrinking it to three items leaves the old offset well
    // beyond the new end.
    list->ScrollToIndex(25);
    items.fills.clear();

    items.count = 3;  // the shop sold out
    list->Refresh();
    EXPECT_EQ(Shown(*list), Range(0, 3));
    EXPECT_EQ(items.fills, Range(0, 3));
    EXPECT_NEAR(sv->ScrollOffset().y, 0, 0.01f) << "a short list shows from its start";
    // Three rows are only 3 * 40 + 2 * 10 = 140 tall, less than the view. The range has to stop at
    // 0 and not go negative.
    EXPECT_NEAR(sv->Range().y, 0, 0.01f);

    items.fills.clear();
    // Nothing about the count or the offset has changed, so a list that only fills newly shown
    // rows would miss this. Refresh must ask for each shown row again.
    list->Refresh();  // same items changed inside: every shown row again
    EXPECT_EQ(items.fills, Range(0, 3));

    items.count = 0;
    list->Refresh();
    EXPECT_TRUE(Shown(*list).empty());
}

TEST_F(Lists, DraggingTheListScrollsItAndClampsAtTheEnds) {
    ScrollView* sv = MakeView();
    // Without inertia the offset depends on the finger alone, which allows exact values.
    sv->inertia = false;
    RecyclingList* list = MakeList(sv, {0, 40}, {0, 10});
    RecordingAdapter items(30);
    list->SetAdapter(&items);
    Step();

    Down({100, 100});
    Step();
    Move({100, 130});
    Step();
    // The finger is now above the view's top edge at 200, and the drag still goes on. 160 / 50 =
    // 3.2 makes item 3 the first row.
    Move({100, 260});  // finger up 160: the content follows it up
    Step();
    EXPECT_NEAR(sv->ScrollOffset().y, 160, 0.01f);
    EXPECT_EQ(Shown(*list), Range(3, 8));
    Move({100, -500});  // far past the start
    Step();
    EXPECT_NEAR(sv->ScrollOffset().y, 0, 0.01f);
    Up({100, -500});
    Step();

    // ScrollTo takes a share of the range, 0 for the start and 1 for the end, so 0.5 lands at 645
    // of 1290.
    sv->ScrollTo(1);
    EXPECT_NEAR(sv->ScrollOffset().y, sv->Range().y, 0.01f);
    EXPECT_NEAR(sv->NormalizedPosition().y, 1, 1e-4f);
    sv->ScrollTo(0.5f);
    EXPECT_NEAR(sv->ScrollOffset().y, sv->Range().y / 2, 0.01f);
}

TEST_F(Lists, InertiaCoastsAfterAFlingAndStops) {
    ScrollView* sv = MakeView();
    RecyclingList* list = MakeList(sv, {0, 40}, {0, 10});
    // 200 items give a range of 9790, so the coast has room to slow down without running into the
    // end.
    RecordingAdapter items(200);
    list->SetAdapter(&items);
    Step();
    Down({100, 20});
    Step();
    for (int i = 1; i <= 6; ++i) {
        Move({100, 20.0f + 20.0f * float(i)});
        Step();
    }
    Up({100, 140});
    Step();
    float released = sv->ScrollOffset().y;
    EXPECT_GT(sv->Velocity().y, 0);
    for (int i = 0; i < 30; ++i) Step();
    float coasted = sv->ScrollOffset().y;
    EXPECT_GT(coasted, released + 50) << "kept moving after the finger left";
    for (int i = 0; i < 600; ++i) Step();
    // Exactly zero is expected. The slowing has to cut off at some point, since a speed that only
    // shrinks by a share would keep the list creeping.
    EXPECT_EQ(sv->Velocity().y, 0) << "and came to rest";
    float rest = sv->ScrollOffset().y;
    Step();
    EXPECT_EQ(sv->ScrollOffset().y, rest);

    // A press stops a coasting list where it is.
    Down({100, 20});
    Step();
    for (int i = 1; i <= 6; ++i) {
        Move({100, 20.0f + 25.0f * float(i)});
        Step();
    }
    Up({100, 170});
    Step();
    EXPECT_GT(sv->Velocity().y, 0);
    // The finger lands and does not move; the press alone must take the speed away, within one
    // frame.
    Down({100, 100});
    Step();
    EXPECT_EQ(sv->Velocity().y, 0);
    Up({100, 100});
    Step();
}

TEST_F(Lists, AFlingLeavesAtTheFingersSpeedAndAFingerThatRestedLeavesNone) {
    ScrollView* sv = MakeView();
    RecyclingList* list = MakeList(sv, {0, 40}, {0, 10});
    RecordingAdapter items(400);
    list->SetAdapter(&items);
    Step();
    // A flick: 20 px a frame at 60 frames a second, let go while moving.
    float y = DragUp(20, 8);
    // The finger moves another 20 in the very frame it lifts, so it is still at full speed: 20 *
    // 60 = 1200 units a second. The check allows 5 percent either way.
    Up({100, y += 20});
    Step();
    EXPECT_NEAR(sv->Velocity().y, 1200.0f, 60.0f) << "the finger's speed, not a fraction of it";
    for (int i = 0; i < 600; ++i) Step();
    // The second half measures a finger at rest, so speed left over from the first fling would
    // spoil it.
    ASSERT_EQ(sv->Velocity().y, 0);

    // The same drag, but the finger rests a fifth of a second before letting go.
    y = DragUp(20, 8);
    // Twelve frames at 60 a second are the fifth of a second. The earlier fast moves must no
    // longer count by then.
    for (int i = 0; i < 12; ++i) Step();
    const float rested = sv->ScrollOffset().y;
    Up({100, y});
    Step();
    EXPECT_EQ(sv->Velocity().y, 0) << "a finger at rest flings nothing";
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(sv->ScrollOffset().y, rested);
}

TEST_F(Lists, ACoastSlowsEveryFrameAndStopsDeadAtTheEnd) {
    ScrollView* sv = MakeView();
    RecyclingList* list = MakeList(sv, {0, 40}, {0, 10});
    RecordingAdapter items(20);  // 990 tall: 790 of range
    list->SetAdapter(&items);
    Step();
    // Starting at 500 of 790, the six moves of 25 add 150, which leaves a short way that the fling
    // can easily cover.
    sv->SetScrollOffset({0, 500});
    const float y = DragUp(25, 6);
    Up({100, y + 25});
    Step();
    float speed = sv->Velocity().y;
    ASSERT_GT(speed, 0);
    int frames = 0;
    // The frame limit ends the loop even if the speed never reaches zero; the check on frames
    // below then fails.
    while (sv->Velocity().y != 0 && frames < 600) {
        Step();
        ++frames;
        // The comparison is strict and covers the last frame too, so the speed may neither hold
        // steady nor turn back at the end.
        EXPECT_LT(sv->Velocity().y, speed) << "frame " << frames;
        EXPECT_LE(sv->ScrollOffset().y, sv->Range().y + 0.01f) << "never past the end";
        speed = sv->Velocity().y;
    }
    EXPECT_NEAR(sv->ScrollOffset().y, sv->Range().y, 0.01f) << "the fling was enough to reach the end";
    EXPECT_LT(frames, 60) << "and it stopped there, not after slowing to nothing";
}

TEST_F(Lists, MouseWheelScrollsTheListUnderThePointer) {
    ScrollView* sv = MakeView();
    sv->scrollSensitivity = 30;
    RecyclingList* list = MakeList(sv, {0, 40}, {0, 10});
    RecordingAdapter items(30);
    list->SetAdapter(&items);
    Step();
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = -2;  // towards the user: further down the list
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 100;  // window coordinates, top-left origin
    // The event goes straight to the UI and acts at once, without a Step. Two notches towards the
    // user at 30 units each give an offset of 60, and one notch back leaves 30.
    ui->HandleRawEvent(e);
    EXPECT_NEAR(sv->ScrollOffset().y, 60, 0.01f);
    e.wheel.preciseY = 1;
    ui->HandleRawEvent(e);
    EXPECT_NEAR(sv->ScrollOffset().y, 30, 0.01f);
    e.wheel.mouseX = 300;  // not over the list
    e.wheel.preciseY = -5;
    ui->HandleRawEvent(e);
    EXPECT_NEAR(sv->ScrollOffset().y, 30, 0.01f);
}

TEST_F(Lists, ScrollbarHandleShowsTheViewsShareAndPlace) {
    ScrollView* sv = MakeView();
    GameObject* bar = Box("Bar", {190, 0, 10, 200}, &sv->Owner());
    GameObject* handle = scene.CreateObject("Handle", bar);
    handle->AddComponent<RectTransform>();
    // The handle is named by its path below the view's object, so the bar has to be a child of the
    // view.
    sv->scrollbarHandle = "Bar/Handle";
    RecyclingList* list = MakeList(sv, {0, 40}, {0, 10});
    RecordingAdapter items(8);  // 8 * 50 - 10 = 390 tall: the view shows about half
    list->SetAdapter(&items);
    Step();
    Rect top = handle->GetComponent<RectTransform>()->ScreenRect();
    // The handle takes the same share of the bar as the view takes of the content: 200 / 390 of
    // 200 is about 102.6.
    EXPECT_NEAR(top.h, 200 * 200 / 390.0f, 0.5f);
    EXPECT_NEAR(top.y + top.h, 200, 0.5f) << "at the start the handle is at the top";
    sv->ScrollTo(1);
    // Read right after ScrollTo, so the handle has to move with the call and not in the next
    // frame.
    Rect bottom = handle->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(bottom.y, 0, 0.5f);
}

TEST_F(Lists, GridFitsColumnsAndRecyclesLines) {
    ScrollView* sv = MakeView();
    RecyclingList* grid = MakeList(sv, {60, 60}, {10, 10}, 0);  // as many columns as fit
    RecordingAdapter items(30);
    grid->SetAdapter(&items);
    Step();
    EXPECT_EQ(grid->CellsPerLine(), 3);  // (200 + 10) / 70
    // 200 / 70 -> 3 lines in view, plus one: 4 lines of 3.
    EXPECT_EQ(grid->RowObjects().size(), 12u);
    // With three columns item 4 is the second cell of the second line. Its x is 70, and its top is
    // 70 below the view's top at 200, so it spans y 70..130.
    EXPECT_TRUE(RectNear(FrameOfRow(*grid, 4), {70, 70, 60, 60}));
    sv->SetScrollOffset({0, 145});  // a bit over two lines
    Step();
    EXPECT_EQ(Shown(*grid), Range(6, 18));
    EXPECT_EQ(grid->RowObjects().size(), 12u);
}

TEST_F(Lists, HorizontalListRunsLeftToRight) {
    ScrollView* sv = MakeView(false);
    RecyclingList* list = MakeList(sv, {80, 0}, {20, 0});
    RecordingAdapter items(10);
    list->SetAdapter(&items);
    Step();
    EXPECT_EQ(list->RowObjects().size(), 3u);  // 200 / 100 + 1
    EXPECT_TRUE(RectNear(FrameOfRow(*list, 1), {100, 0, 80, 200}));
    Down({150, 100});
    Step();
    Move({20, 100});  // finger left 130: the content follows it left
    Step();
    Up({20, 100});
    Step();
    EXPECT_NEAR(sv->ScrollOffset().x, 130, 0.01f);
    // 130 / 100 makes item 1 the first one in view, and the three cells hold 1, 2 and 3.
    EXPECT_EQ(Shown(*list), Range(1, 4));
}

TEST_F(Lists, RowsComeFromTheTemplateDescription) {
    ScrollView* sv = MakeView();
    auto* list = sv->Owner().AddComponent<RecyclingList>();
    // A zero along the scroll direction leaves the size to the row, here the 50 that the Probe
    // component sets.
    list->cellSize = {0, 0};  // the row's own height
    list->spacing = {0, 0};
    list->row = nlohmann::json::parse(R"({"name": "Row", "components": [{"type": "Probe"}],
                                          "children": [{"name": "Label"}]})");
    // The row's height comes from its RectTransform; give the description one.
    engine::PrefabLibrary::RegisterComponent("Probe", [](GameObject& o, const nlohmann::json&, const std::string&) {
        // Each row built from the description gets its RectTransform here, so the type has to be
        // registered before the list makes its rows.
        o.AddComponent<RectTransform>()->sizeDelta = {10, 50};
        return true;
    });
    RecordingAdapter items(8);
    list->SetAdapter(&items);
    Step();
    // Also guards the next line, which reads the first row.
    ASSERT_EQ(list->RowObjects().size(), 5u);  // 200 / 50 + 1
    EXPECT_NE(list->RowObjects()[0]->Find("Label"), nullptr);
    // The width is the view's 200 and not the 10 set above; only the height of 50 is taken from
    // the row.
    EXPECT_TRUE(RectNear(FrameOfRow(*list, 1), {0, 100, 200, 50}));
}

}  // namespace
}  // namespace uitest
