/*
 * Offers the fallen player three ways on, each of which reports the choice first and then hands
 * the decision to GameplayManager. The two continue buttons share one call that differs only in
 * how it is paid, and the exit releases the pause before ending the battle. The screen does not
 * hide itself on a click. Price and video availability are refreshed each time it is shown, while
 * the other captions follow the language from installation on.
 */
#include "game/ui/battle/BattleSafeScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ModeAnalytics.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"

// Returns the raw icon text followed by the number; the caller passes it through LM's Decorate
// before showing it.
std::string BattleSafeScreen::CurrencyText(int jewelsCost) {
    return StringExtentions::GetCurrencyTextSprite(Icons::Jewels) + std::to_string(jewelsCost);
}

BattleSafeScreen* BattleSafeScreen::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<BattleSafeScreen>() : nullptr;
}

void BattleSafeScreen::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Window", &Animator);
    bind.Bind("Window/TitleRibbon/Title", &titleText);
    bind.Bind("Window/Description", &warningDescriptionText);
    bind.Bind("Window/Jewels", &currencyButton);
    bind.Bind("Window/Jewels/Label", &currencyButtonText);
    bind.Bind("Window/Video", &adsButton);
    bind.Bind("Window/Video/Label", &adsButtonText);
    bind.Bind("Window/Exit", &exitButton);
}

void BattleSafeScreen::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    const LM& lm = *ctx.LM;
    lm.FollowWord(titleText, TitleId);
    lm.FollowWord(warningDescriptionText, DescriptionId);
    // Built by a function rather than FollowWord because the caption is an icon plus a word; the
    // function puts both together again whenever it is called.
    lm.Follow(adsButtonText, [&lm] {
        return lm.Decorate(StringExtentions::GetCurrencyTextSprite(Icons::Video)) + lm.Word(VideoId);
    });
    BindClicked(currencyButton, ctx, [this, &ctx] {
        // Reported before the attempt, so the event records what the player chose, not whether the
        // continue was granted.
        Report("restore_by_jewels");
        ctx.GameplayManager->TryRestorePlayer(false);
    });
    BindClicked(adsButton, ctx, [this, &ctx] {
        Report("restore_by_ads");
        ctx.GameplayManager->TryRestorePlayer(true);
    });
    BindClicked(exitButton, ctx, [this, &ctx] {
        Report("exit");
        // This screen stands over stopped game time, so the pause has to be lifted before the
        // battle can end.
        ctx.ScenesManager->SetPause(false);
        ctx.GameplayManager->TryEndBattle(false, false);
    });
    engine::ui::BackPresses(Owner(), exitButton);
}

void BattleSafeScreen::SetActive(bool isActive) {
    // Both values are read at the moment of showing and stay as they are while the screen is open.
    // Hiding needs neither, so it skips the lookups.
    if (isActive) {
        if (currencyButtonText)
            currencyButtonText->text =
                _globalContext->LM->Decorate(CurrencyText(_globalContext->InfinityModeConfig->INFINITY_MODE_SAVE_SCREEN_JEWELS_COST));
        if (adsButton) adsButton->interactable = _globalContext->GlobalDataManager->Controller.IsRewardedVideoReady();
    }
    UIView::SetActive(isActive);
    // Played after activation, so the window animates while it is visible.
    if (isActive && Animator) Animator->Play("open");
}

void BattleSafeScreen::Report(const char* playerAction) const {
    // The mode is taken at the click, so one screen can report for whichever battle is running.
    const Mode mode = _globalContext->ScenesManager->CurrentMode;
    ModeAnalytics::Send("mortally_wounded",
                        {{"player_action", std::string(playerAction)}, {"mode", std::string(ModeName(mode))}});
}
