/*
 * Draws the battle screen for two fighters on one device: names, health, lives, the start
 * countdown and a weapon strip for each. Create builds the screen and strips, OnAttach finds the
 * widgets, and OnInstall prepares the strips and the shared round display. Bind subscribes to the
 * fighters and the battle model and then draws the present values; Unbind drops the subscriptions
 * and frees the strips. Fighters and battle are looked up again at each draw, so no pointer to
 * them is kept between draws.
 */
#include "game/ui/two_players/TwoPlayersBattleUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/WeaponsScrollView.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/two_players/TwoPlayersGameModeModel.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/services/LM.h"
#include "game/ui/pvp/LivesBarPvp.h"

#include <nlohmann/json.hpp>

// Returns null when the template cannot be built. A missing strip slot only leaves that player's
// strip null, which the later methods skip.
TwoPlayersBattleUI* TwoPlayersBattleUI::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    TwoPlayersBattleUI* screen = root->AddComponent<TwoPlayersBattleUI>();
    if (engine::GameObject* slot = root->Find("SafeArea/WeaponBarOne"))
        screen->WeaponsScrollViewPlayerOne = CreateWeaponsScrollView(*slot, true);
    if (engine::GameObject* slot = root->Find("SafeArea/WeaponBarTwo"))
        screen->WeaponsScrollViewPlayerTwo = CreateWeaponsScrollView(*slot);
    return screen;
}

void TwoPlayersBattleUI::OnAttach() {
    RoundHudScreen::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/PlayerOne/Health/Text", &healthBarPlayerOneText);
    bind.Bind("SafeArea/PlayerOne/Health", &healthBarPlayerOneSlider);
    bind.Bind("SafeArea/PlayerOne/Nickname/Text", &playerNickname);
    bind.Bind("SafeArea/PlayerOne/Lives", &playerLives);
    bind.Bind("SafeArea/PlayerTwo/Health/Text", &enemyHealthText);
    bind.Bind("SafeArea/PlayerTwo/Health", &healthBarEnemySlider);
    bind.Bind("SafeArea/PlayerTwo/Nickname/Text", &playerTwoNickname);
    bind.Bind("SafeArea/PlayerTwo/Lives", &playerTwoLives);
    bind.Bind("SafeArea/Pause", &pauseButton);
    bind.BindObject("SafeArea/StartTimer", &StartTimer);
    bind.Bind("SafeArea/StartTimer/Text", &startTimerText);
}

void TwoPlayersBattleUI::OnInstall() {
    // The strips get the context here, before BindFighter hands them a player.
    for (WeaponsScrollView* strip : {WeaponsScrollViewPlayerOne, WeaponsScrollViewPlayerTwo})
        if (strip && _globalContext) strip->Install(*_globalContext);
    InstallRoundHud();
}

// Null without a context or while no two-players battle exists; callers must allow for both.
TwoPlayersGameModeModel* TwoPlayersBattleUI::Battle() const {
    return _globalContext ? _globalContext->GameplayManager->TwoPlayerModel.get() : nullptr;
}

// False means player one and true player two, the same meaning that the flag has in BindFighter
// and DrawHealth.
Player* TwoPlayersBattleUI::Fighter(bool second) const {
    if (!_globalContext) return nullptr;
    const PlayerManager& players = *_globalContext->PlayerManager;
    return second ? players.PlayerTwo.get() : players.PlayerOne.get();
}

void TwoPlayersBattleUI::Bind() {
    // Binding again without this would leave the old watches in place and redraw twice for each
    // change.
    Unbind();
    _bound = true;
    BindFighter(false);
    BindFighter(true);
    // The number of hearts is set before DrawLives below fills them.
    if (_globalContext) ShowNamesAndHearts(*_globalContext);
    if (TwoPlayersGameModeModel* battle = Battle()) {
        _watches.Watch(battle->OnPlayerOneLivesCountChanged, [this] { DrawLives(); });
        _watches.Watch(battle->OnPlayerTwoLivesCountChanged, [this] { DrawLives(); });
        _watches.Watch(battle->OnStartTimerChanged, [this] { DrawStartTimer(); });
        // A restored round lays both strips out again, since their shown queues may no longer fit
        // it.
        _watches.Watch(battle->OnRoundRestored, [this] { ForceUpdate(); });
    }
    // The watches report only later changes, so the starting values are drawn once by hand.
    DrawHealth(false);
    DrawHealth(true);
    DrawLives();
    DrawStartTimer();
}

void TwoPlayersBattleUI::ShowNamesAndHearts(const GlobalContext& ctx) {
    const LM& lm = *ctx.LM;
    // Both names come from one localized pattern, filled with 1 or 2.
    if (playerNickname) playerNickname->text = FormatText(lm.Word(PlayerNameId), {"1"});
    if (playerTwoNickname) playerTwoNickname->text = FormatText(lm.Word(PlayerNameId), {"2"});
    // As many hearts as the scenario gives lives.
    const TwoPlayersModeScenario* scenario =
        ctx.TwoPlayersScenariosConfig->FindScenario(ctx.ScenesManager->SelectedTwoPlayersScenario);
    // With no matching scenario the bars keep the slots they had; the names are already set.
    if (!scenario) return;
    for (LivesBarPvp* bar : {playerLives, playerTwoLives})
        if (bar) bar->SetSlots(scenario->Lives);
}

// A fighter without a model gets neither a health watch nor a strip. One without a throw manager
// still has its health followed.
void TwoPlayersBattleUI::BindFighter(bool second) {
    Player* fighter = Fighter(second);
    if (!fighter || !fighter->Model) return;
    // The handler keeps the flag rather than the fighter, so DrawHealth looks up whoever holds
    // that place when the health changes.
    _watches.Watch(fighter->Model->OnHPChanged, [this, second] { DrawHealth(second); });
    WeaponsScrollView* strip = second ? WeaponsScrollViewPlayerTwo : WeaponsScrollViewPlayerOne;
    if (strip && fighter->ThrowObjectsManager) strip->InstallPlayer(*fighter->Model, *fighter->ThrowObjectsManager);
}

// Does nothing unless Bind ran since the last call, so the strips are not disposed twice.
void TwoPlayersBattleUI::Unbind() {
    if (!_bound) return;
    _bound = false;
    _watches.Clear();
    for (WeaponsScrollView* strip : {WeaponsScrollViewPlayerOne, WeaponsScrollViewPlayerTwo})
        if (strip) strip->Dispose();
}

void TwoPlayersBattleUI::ForceUpdate() {
    for (WeaponsScrollView* strip : {WeaponsScrollViewPlayerOne, WeaponsScrollViewPlayerTwo})
        if (strip) strip->ForceUpdate();
}

void TwoPlayersBattleUI::DrawHealth(bool second) {
    const Player* fighter = Fighter(second);
    // Without a fighter the last health shown stays on the bar.
    if (!fighter || !fighter->Model) return;
    RoundHud::ShowHealth(second ? enemyHealthText : healthBarPlayerOneText,
                         second ? healthBarEnemySlider : healthBarPlayerOneSlider, fighter->Model->Health(),
                         fighter->Model->FullHealth());
}

// Either player's change redraws both bars, which lets one method serve both events.
void TwoPlayersBattleUI::DrawLives() {
    const TwoPlayersGameModeModel* battle = Battle();
    if (!battle) return;
    if (playerLives) playerLives->ShowLives(battle->PlayerFirstLivesCount());
    if (playerTwoLives) playerTwoLives->ShowLives(battle->PlayerSecondLivesCount());
}

// The battle may be null here and is passed on as it is, along with the text and the object that
// holds the countdown.
void TwoPlayersBattleUI::DrawStartTimer() { RoundHud::ShowCountdown(Battle(), startTimerText, StartTimer); }

// Reads the widgets, not the model; a missing text gives an empty string and a missing lives bar
// gives 0.
void TwoPlayersBattleUI::DescribeState(nlohmann::ordered_json& facts) const {
    auto shown = [](const engine::ui::Text* text) { return text ? text->text : std::string(); };
    facts["PlayerOneHealth"] = shown(healthBarPlayerOneText);
    facts["PlayerTwoHealth"] = shown(enemyHealthText);
    facts["PlayerOneLives"] = playerLives ? playerLives->FullLives() : 0;
    facts["PlayerTwoLives"] = playerTwoLives ? playerTwoLives->FullLives() : 0;
    // Only player one's bar is read, as both get the same number of slots from the scenario.
    facts["Hearts"] = playerLives ? playerLives->ShownSlots() : 0;
    // A hidden timer reports an empty string even if its text still holds the last number.
    facts["Countdown"] = StartTimer && StartTimer->ActiveSelf() ? shown(startTimerText) : std::string();
}
