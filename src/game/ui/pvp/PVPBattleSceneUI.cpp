#include "game/ui/pvp/PVPBattleSceneUI.h"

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
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/pvp/PvPModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/ui/pvp/LivesBarPvp.h"

#include <nlohmann/json.hpp>

namespace {

Player* PlayerOne(GlobalContext* ctx) {
    return ctx ? ctx->PlayerManager->PlayerOne.get() : nullptr;
}

}  // namespace

PVPBattleSceneUI* PVPBattleSceneUI::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    PVPBattleSceneUI* screen = root->AddComponent<PVPBattleSceneUI>();
    if (engine::GameObject* slot = root->Find("SafeArea/WeaponBar")) screen->WeaponsScrollView = CreateWeaponsScrollView(*slot);
    return screen;
}

void PVPBattleSceneUI::OnAttach() {
    RoundHudScreen::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/Player/Health/Text", &healthBarPlayerOneText);
    bind.Bind("SafeArea/Player/Health", &healthBarPlayerOneSlider);
    bind.Bind("SafeArea/Player/Nickname/Text", &playerNickname);
    bind.Bind("SafeArea/Player/Lives", &playerLives);
    bind.Bind("SafeArea/Enemy/Health/Text", &enemyHealthText);
    bind.Bind("SafeArea/Enemy/Health", &healthBarEnemySlider);
    bind.Bind("SafeArea/Enemy/Nickname/Text", &enemyNickname);
    bind.Bind("SafeArea/Enemy/Lives", &enemyLives);
    bind.Bind("SafeArea/Pause", &pauseButton);
    bind.BindObject("SafeArea/StartTimer", &StartTimer);
    bind.Bind("SafeArea/StartTimer/Text", &startTimerText);
}

void PVPBattleSceneUI::OnInstall() {
    if (WeaponsScrollView) WeaponsScrollView->Install(*_globalContext);
    InstallRoundHud();
}

PvPModeGameModel* PVPBattleSceneUI::Duel() const {
    return _globalContext ? _globalContext->GameplayManager->PvPModel.get() : nullptr;
}

void PVPBattleSceneUI::Bind() {
    Unbind();
    _bound = true;
    Player* player = PlayerOne(_globalContext);
    if (player && player->Model) {
        _watches.Watch(player->Model->OnHPChanged, [this] { DrawPlayerHealth(); });
        if (WeaponsScrollView && player->ThrowObjectsManager)
            WeaponsScrollView->InstallPlayer(*player->Model, *player->ThrowObjectsManager);
    }
    if (playerNickname && _globalContext)
        playerNickname->text =
            _globalContext->LM->Decorate(engine::ui::EscapeMarkup(_globalContext->GlobalDataManager->Model.Nickname()));
    if (PvPModeGameModel* duel = Duel()) {
        _watches.Watch(duel->OnPlayerLivesCountChanged, [this] { DrawLives(); });
        _watches.Watch(duel->OnEnemyLivesCountChanged, [this] { DrawLives(); });
        _watches.Watch(duel->OnStartTimerChanged, [this] { DrawStartTimer(); });
        _watches.Watch(duel->OnPVPEnemyChanged, [this] { InstallEnemy(); });
        _watches.Watch(duel->OnRoundRestored, [this] { ForceUpdate(); });
        if (duel->PVPEnemy) InstallEnemy();
    }
    DrawPlayerHealth();
    DrawLives();
    DrawStartTimer();
}

void PVPBattleSceneUI::Unbind() {
    if (!_bound) return;
    _bound = false;
    _enemyWatches.Clear();
    _watches.Clear();
    if (WeaponsScrollView) WeaponsScrollView->Dispose();
}

void PVPBattleSceneUI::ForceUpdate() {
    if (WeaponsScrollView) WeaponsScrollView->ForceUpdate();
}

void PVPBattleSceneUI::InstallEnemy() {
    _enemyWatches.Clear();
    PvPModeGameModel* duel = Duel();
    Enemy* enemy = duel ? duel->PVPEnemy : nullptr;
    if (!enemy || !enemy->Model) return;
    _enemyWatches.Watch(enemy->Model->OnHealthChanged, [this] { DrawEnemyHealth(); });
    const auto* opponent = dynamic_cast<const PVPEnemyModel*>(enemy->Model.get());
    SetEnemyNickname(opponent ? opponent->EnemyNickname : std::string());
    DrawEnemyHealth();
}

void PVPBattleSceneUI::SetEnemyNickname(const std::string& nickname) {
    if (enemyNickname && _globalContext)
        enemyNickname->text = _globalContext->LM->Decorate(engine::ui::EscapeMarkup(nickname));
}

void PVPBattleSceneUI::DrawPlayerHealth() {
    const Player* player = PlayerOne(_globalContext);
    if (player && player->Model)
        RoundHud::ShowHealth(healthBarPlayerOneText, healthBarPlayerOneSlider, player->Model->Health(),
                             player->Model->FullHealth());
}

void PVPBattleSceneUI::DrawEnemyHealth() {
    const PvPModeGameModel* duel = Duel();
    const Enemy* enemy = duel ? duel->PVPEnemy : nullptr;
    if (enemy && enemy->Model)
        RoundHud::ShowHealth(enemyHealthText, healthBarEnemySlider, enemy->Model->Health(), enemy->Model->FullHealth());
}

void PVPBattleSceneUI::DrawLives() {
    const PvPModeGameModel* duel = Duel();
    if (!duel) return;
    if (playerLives) playerLives->ShowLives(duel->PlayerLivesCount());
    if (enemyLives) enemyLives->ShowLives(duel->EnemyLivesCount());
}

void PVPBattleSceneUI::DescribeState(nlohmann::ordered_json& facts) const {
    auto shown = [](const engine::ui::Text* text) { return text ? text->text : std::string(); };
    facts["PlayerHealth"] = shown(healthBarPlayerOneText);
    facts["EnemyHealth"] = shown(enemyHealthText);
    facts["PlayerLives"] = playerLives ? playerLives->FullLives() : 0;
    facts["EnemyLives"] = enemyLives ? enemyLives->FullLives() : 0;
    facts["Countdown"] = StartTimer && StartTimer->ActiveSelf() ? shown(startTimerText) : std::string();
}

void PVPBattleSceneUI::DrawStartTimer() { RoundHud::ShowCountdown(Duel(), startTimerText, StartTimer); }
