/*
 * Runs the tutorial battle's screen: Create builds it with its weapon bar and two hints, OnInstall
 * wires the words and the skip button, and SetActive ties it to the running tutorial or releases
 * it. While bound, events from the tutorial model redraw the kill count and switch between a hint
 * and the weapon bar. The model is fetched anew from the gameplay manager at each use, because it
 * lives no longer than the mode.
 */
#include "game/ui/tutorial/TutorialUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/WeaponsScrollView.h"
#include "game/core/GlobalContext.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/tutorial/TutorialGameModeController.h"
#include "game/modes/tutorial/TutorialGameModeModel.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/tutorial/TutorialHintAnimation.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// The order here must match kHintNames, the hint ids in OnInstall and the entries of
// TutorialAnimations, since one index serves all of them.
const char* const kHints[] = {"SafeArea/Hints/Swing", "SafeArea/Hints/Angle"};
const char* const kHintNames[] = {"Swing", "Angle"};

// Returns null when the template lacks the hint, and ShowHint skips such an entry. A missing
// finger or ring only leaves that part still.
TutorialHintAnimation* AddHint(engine::GameObject& root, const char* path, TutorialHintAnimation::Gesture gesture) {
    engine::GameObject* hint = root.Find(path);
    if (!hint) return nullptr;
    auto* animation = hint->AddComponent<TutorialHintAnimation>();
    animation->gesture = gesture;
    if (engine::GameObject* finger = hint->Find("Finger")) animation->Finger = finger->GetComponent<engine::ui::RectTransform>();
    if (engine::GameObject* ring = hint->Find("Ring")) animation->Ring = &ring->GetTransform();
    return animation;
}

}  // namespace

TutorialUI* TutorialUI::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    auto* screen = root->AddComponent<TutorialUI>();
    if (engine::GameObject* slot = root->Find("SafeArea/WeaponBar")) screen->WeaponsScrollView = CreateWeaponsScrollView(*slot);
    screen->TutorialAnimations = {AddHint(*root, kHints[0], TutorialHintAnimation::Gesture::Press),
                                  AddHint(*root, kHints[1], TutorialHintAnimation::Gesture::Drag)};
    return screen;
}

void TutorialUI::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/Kills/Text", &killCountText);
    bind.Bind("SafeArea/Skip", &skipTutorialButton);
    bind.Bind("SafeArea/Skip/Label", &skipTutorialText);
}

void TutorialUI::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    // The strip is installed with the context once here; Bind gives it the player each time the
    // screen is shown.
    if (WeaponsScrollView) WeaponsScrollView->Install(ctx);
    const LM& lm = *ctx.LM;
    lm.FollowWord(skipTutorialText, SkipId);
    const int hintIds[] = {SwingHintId, AngleHintId};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* bubble = Owner().Find(std::string(kHints[i]) + "/Bubble/Text");
        if (bubble) lm.FollowWord(bubble->GetComponent<engine::ui::Text>(), hintIds[i]);
    }
    // The controller is looked up at the moment of the tap, as it may not exist when the screen is
    // installed.
    BindClicked(skipTutorialButton, ctx, [&ctx] {
        if (TutorialGameModeController* tutorial = ctx.GameplayManager->TutorialController.get()) tutorial->Skip();
    });
    engine::ui::BackPresses(Owner(), skipTutorialButton);
    // The tutorial's model goes with the mode: the screen lets go of it first.
    _modeChanging = ctx.ScenesManager->OnModeChanging.Subscribe([this] { Unbind(); });
}

TutorialGameModeModel* TutorialUI::Tutorial() const { return _globalContext->GameplayManager->TutorialModel.get(); }

// Binding comes before the screen turns on, so its first appearance already has the current kills
// and step.
void TutorialUI::SetActive(bool isActive) {
    if (isActive) Bind();
    else Unbind();
    UIView::SetActive(isActive);
}

void TutorialUI::Bind() {
    // Showing a screen that is already bound must not leave two sets of watches, so the old ones
    // go first.
    Unbind();
    _bound = true;
    TutorialGameModeModel* tutorial = Tutorial();
    Player* player = _globalContext->PlayerManager->PlayerOne.get();
    // The strip needs its player before SetState below, because the weapon queue step lays it out
    // at once.
    if (WeaponsScrollView && player && player->Model && player->ThrowObjectsManager)
        WeaponsScrollView->InstallPlayer(*player->Model, *player->ThrowObjectsManager);
    if (tutorial) {
        _watches.Watch(tutorial->OnKillsCountChanged, [this] { DrawKills(); });
        _watches.Watch(tutorial->OnStepShown, [this] {
            if (TutorialGameModeModel* t = Tutorial()) SetState(t->CurrentStep);
        });
        // OnStepShown reports only later steps, so the step already running is applied by hand.
        SetState(tutorial->CurrentStep);
    }
    DrawKills();
}

// May be called repeatedly, as both hiding the screen and a mode change lead here; the flag lets
// just the first call after a Bind do the work.
void TutorialUI::Unbind() {
    if (!_bound) return;
    _bound = false;
    _watches.Clear();
    if (WeaponsScrollView) WeaponsScrollView->Dispose();
}

void TutorialUI::DrawKills() {
    const TutorialGameModeModel* tutorial = Tutorial();
    // Shows 0 when no tutorial is running.
    if (killCountText) killCountText->text = std::to_string(tutorial ? tutorial->KilledEnemies() : 0);
}

// An index of -1 matches neither entry and so hides both hints.
void TutorialUI::ShowHint(int index) {
    for (int i = 0; i < 2; ++i) {
        TutorialHintAnimation* hint = TutorialAnimations[static_cast<size_t>(i)];
        if (!hint) continue;
        const bool shown = i == index;
        // A hint that is already on keeps its place in the loop; one that was off starts from the
        // lifted hand.
        if (shown && !hint->Owner().ActiveSelf()) hint->Restart();
        hint->Owner().SetActive(shown);
    }
}

void TutorialUI::SetState(TutorialStep step) {
    const bool queue = step == TutorialStep::WeaponsQueue;
    // The weapon queue gives -1, the angle 1, and any other step falls back to the press hint, 0.
    ShowHint(queue ? -1 : step == TutorialStep::AngleChange ? 1 : 0);
    if (WeaponsScrollView) WeaponsScrollView->Owner().SetActive(queue);
    // The bar is turned on before it is laid out.
    if (queue) ForceUpdate();
}

void TutorialUI::ForceUpdate() {
    if (WeaponsScrollView) WeaponsScrollView->ForceUpdateTutorial();
}

// Reports what the widgets hold rather than what the model says, so the facts match the drawn
// screen.
void TutorialUI::DescribeState(nlohmann::ordered_json& facts) const {
    facts["Kills"] = killCountText ? killCountText->text : std::string();
    std::string hint;
    for (int i = 0; i < 2; ++i) {
        const TutorialHintAnimation* shown = TutorialAnimations[static_cast<size_t>(i)];
        if (shown && shown->Owner().ActiveSelf()) hint = kHintNames[i];
    }
    facts["Hint"] = hint;
    facts["WeaponBar"] = WeaponsScrollView && WeaponsScrollView->Owner().ActiveSelf();
}
