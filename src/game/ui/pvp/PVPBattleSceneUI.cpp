#include "game/ui/pvp/PVPBattleSceneUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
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
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/pvp/LivesBarPvp.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

Player* PlayerOne(GlobalContext* ctx) {
    return ctx ? ctx->PlayerManager->PlayerOne.get() : nullptr;
}

// "63" for 62.6: the bars show whole health.
std::string WholeHealth(float health) { return std::to_string(std::lround(health)); }

void ShowHealth(engine::ui::Text* text, engine::ui::Slider* slider, float health, float fullHealth) {
    if (text) text->text = WholeHealth(health);
    if (slider) slider->SetValue(fullHealth > 0.0f ? health / fullHealth : 0.0f, false);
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
    UIView::OnAttach();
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
    GlobalContext& ctx = *_globalContext;
    if (WeaponsScrollView) WeaponsScrollView->Install(ctx);
    BindClicked(pauseButton, ctx, [&ctx] { ctx.StateMachine->SetState(State::BattlePause); });
    engine::ui::BackPresses(Owner(), pauseButton);
    // The duel's fighters and model go with the mode; the screen lets go of them first.
    std::weak_ptr<int> alive = _alive;
    ctx.ScenesManager->OnModeChanging.Add([this, alive] {
        if (!alive.expired()) Unbind();
    });
}

PvPModeGameModel* PVPBattleSceneUI::Duel() const {
    return _globalContext ? _globalContext->GameplayManager->PvPModel.get() : nullptr;
}

void PVPBattleSceneUI::SetActive(bool isActive) {
    if (isActive) {
        Bind();
    } else {
        Unbind();
        if (startTimerText) startTimerText->text.clear();
        if (StartTimer) StartTimer->GetTransform().localScale = {1.0f, 1.0f};
    }
    UIView::SetActive(isActive);
}

void PVPBattleSceneUI::Watch(engine::Event<>& event, std::function<void()> onEvent,
                             std::vector<std::function<void()>>& into) {
    std::weak_ptr<int> alive = _alive;
    const engine::EventHandle handle = event.Add([alive, onEvent = std::move(onEvent)] {
        if (!alive.expired()) onEvent();
    });
    into.push_back([&event, handle] { event.Remove(handle); });
}

void PVPBattleSceneUI::Bind() {
    Unbind();
    _bound = true;
    Player* player = PlayerOne(_globalContext);
    if (player && player->Model) {
        Watch(player->Model->OnHPChanged, [this] { DrawPlayerHealth(); }, _unwatch);
        if (WeaponsScrollView && player->ThrowObjectsManager)
            WeaponsScrollView->InstallPlayer(*player->Model, *player->ThrowObjectsManager);
    }
    if (playerNickname && _globalContext)
        playerNickname->text =
            _globalContext->LM->Decorate(engine::ui::EscapeMarkup(_globalContext->GlobalDataManager->Model.Nickname()));
    if (PvPModeGameModel* duel = Duel()) {
        Watch(duel->OnPlayerLivesCountChanged, [this] { DrawLives(); }, _unwatch);
        Watch(duel->OnEnemyLivesCountChanged, [this] { DrawLives(); }, _unwatch);
        Watch(duel->OnStartTimerChanged, [this] { DrawStartTimer(); }, _unwatch);
        Watch(duel->OnPVPEnemyChanged, [this] { InstallEnemy(); }, _unwatch);
        Watch(duel->OnRoundRestored, [this] { ForceUpdate(); }, _unwatch);
        if (duel->PVPEnemy) InstallEnemy();
    }
    DrawPlayerHealth();
    DrawLives();
    DrawStartTimer();
}

void PVPBattleSceneUI::Unbind() {
    if (!_bound) return;
    _bound = false;
    for (auto& unwatch : _unwatchEnemy) unwatch();
    for (auto& unwatch : _unwatch) unwatch();
    _unwatchEnemy.clear();
    _unwatch.clear();
    if (WeaponsScrollView) WeaponsScrollView->Dispose();
}

void PVPBattleSceneUI::ForceUpdate() {
    if (WeaponsScrollView) WeaponsScrollView->ForceUpdate();
}

void PVPBattleSceneUI::InstallEnemy() {
    for (auto& unwatch : _unwatchEnemy) unwatch();
    _unwatchEnemy.clear();
    PvPModeGameModel* duel = Duel();
    Enemy* enemy = duel ? duel->PVPEnemy : nullptr;
    if (!enemy || !enemy->Model) return;
    Watch(enemy->Model->OnHealthChanged, [this] { DrawEnemyHealth(); }, _unwatchEnemy);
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
        ShowHealth(healthBarPlayerOneText, healthBarPlayerOneSlider, player->Model->Health(), player->Model->FullHealth());
}

void PVPBattleSceneUI::DrawEnemyHealth() {
    const PvPModeGameModel* duel = Duel();
    const Enemy* enemy = duel ? duel->PVPEnemy : nullptr;
    if (enemy && enemy->Model)
        ShowHealth(enemyHealthText, healthBarEnemySlider, enemy->Model->Health(), enemy->Model->FullHealth());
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

void PVPBattleSceneUI::DrawStartTimer() {
    const PvPModeGameModel* duel = Duel();
    const std::string shown = duel ? duel->StartTimerText() : std::string();
    if (startTimerText) startTimerText->text = shown;
    if (!StartTimer) return;
    StartTimer->SetActive(!shown.empty());
    const float scale = duel ? duel->StartTimerScale() : 1.0f;
    StartTimer->GetTransform().localScale = {scale, scale};
}
