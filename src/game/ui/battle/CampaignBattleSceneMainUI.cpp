#include "game/ui/battle/CampaignBattleSceneMainUI.h"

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
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/battle/PauseButton.h"
#include "game/ui/battle/RoundHud.h"

#include <nlohmann/json.hpp>

std::string CampaignBattleSceneMainUI::KillsText(int kills, int enemiesCount) {
    const float progress =
        enemiesCount > 0 ? static_cast<float>(kills) / static_cast<float>(enemiesCount) * 100.0f : 0.0f;
    return std::to_string(static_cast<int>(progress)) + "%";
}

CampaignBattleSceneMainUI* CampaignBattleSceneMainUI::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    auto* screen = root->AddComponent<CampaignBattleSceneMainUI>();
    if (engine::GameObject* slot = root->Find("SafeArea/WeaponBar")) screen->WeaponsScrollView = CreateWeaponsScrollView(*slot);
    return screen;
}

void CampaignBattleSceneMainUI::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/Health/Text", &healthBarPlayerOneText);
    bind.Bind("SafeArea/Health", &healthBarPlayerOneSlider);
    bind.Bind("SafeArea/Kills/Text", &killCountText);
    bind.Bind("SafeArea/Pause", &pauseButton);
}

void CampaignBattleSceneMainUI::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    if (WeaponsScrollView) WeaponsScrollView->Install(ctx);
    BindPauseButton(pauseButton, Owner(), ctx);
    // The fighter and the battle's model go with the mode: the screen lets go of them first.
    _modeChanging = ctx.ScenesManager->OnModeChanging.Subscribe([this] { Unbind(); });
}

CampaignModeGameModel* CampaignBattleSceneMainUI::Battle() const {
    return _globalContext->GameplayManager->CampaignModel.get();
}

void CampaignBattleSceneMainUI::SetActive(bool isActive) {
    if (isActive) Bind();
    else Unbind();
    UIView::SetActive(isActive);
}

void CampaignBattleSceneMainUI::Bind() {
    Unbind();
    _bound = true;
    Player* player = _globalContext->PlayerManager->PlayerOne.get();
    if (player && player->Model) {
        _watches.Watch(player->Model->OnHPChanged, [this] { DrawHealth(); });
        if (WeaponsScrollView && player->ThrowObjectsManager)
            WeaponsScrollView->InstallPlayer(*player->Model, *player->ThrowObjectsManager);
    }
    if (CampaignModeGameModel* battle = Battle())
        _watches.Watch(battle->OnKillsCountChanged, [this] { DrawKills(); });
    DrawKills();
    DrawHealth();
}

void CampaignBattleSceneMainUI::Unbind() {
    if (!_bound) return;
    _bound = false;
    _watches.Clear();
    if (WeaponsScrollView) WeaponsScrollView->Dispose();
}

void CampaignBattleSceneMainUI::ForceUpdate() {
    if (WeaponsScrollView) WeaponsScrollView->ForceUpdate();
}

void CampaignBattleSceneMainUI::DrawHealth() {
    const Player* player = _globalContext->PlayerManager->PlayerOne.get();
    if (player && player->Model)
        RoundHud::ShowHealth(healthBarPlayerOneText, healthBarPlayerOneSlider, player->Model->Health(), player->Model->FullHealth());
}

void CampaignBattleSceneMainUI::DrawKills() {
    const CampaignModeGameModel* battle = Battle();
    if (killCountText && battle) killCountText->text = KillsText(battle->KilledEnemies(), battle->EnemiesCount());
}

void CampaignBattleSceneMainUI::DescribeState(nlohmann::ordered_json& facts) const {
    facts["Health"] = healthBarPlayerOneText ? healthBarPlayerOneText->text : std::string();
    facts["Kills"] = killCountText ? killCountText->text : std::string();
}
