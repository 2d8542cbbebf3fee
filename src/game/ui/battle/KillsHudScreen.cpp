/*
 * Ties a kills-scored battle's screen to live data. Attaching finds the template's widgets,
 * installing wires the pause button and the mode-change hook, and each showing goes through Bind,
 * which subscribes to the fighter and the kill event and draws both once. Subclasses supply the
 * template, the event and the counter's text. Hiding and a mode change both end in Unbind, where
 * the _bound flag turns a repeat into a no-op.
 */
#include "game/ui/battle/KillsHudScreen.h"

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
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/battle/PauseButton.h"

#include <nlohmann/json.hpp>

engine::GameObject* KillsHudScreen::Instantiate(engine::GameObject& parent, const char* templateName) {
    return engine::ui::InstantiateScreen(parent, templateName);
}

void KillsHudScreen::MakeWeaponBar() {
    if (engine::GameObject* slot = Owner().Find("SafeArea/WeaponBar")) WeaponsScrollView = CreateWeaponsScrollView(*slot);
}

void KillsHudScreen::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), HudTemplate());
    bind.Bind("SafeArea/Health/Text", &healthBarPlayerOneText);
    bind.Bind("SafeArea/Health", &healthBarPlayerOneSlider);
    bind.Bind("SafeArea/Kills/Text", &killCountText);
    bind.Bind("SafeArea/Pause", &pauseButton);
}

void KillsHudScreen::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    if (WeaponsScrollView) WeaponsScrollView->Install(ctx);
    BindPauseButton(pauseButton, Owner(), ctx);
    // The fighter and the battle's model go with the mode: the screen lets go of them first.
    _modeChanging = ctx.ScenesManager->OnModeChanging.Subscribe([this] { Unbind(); });
}

void KillsHudScreen::SetActive(bool isActive) {
    if (isActive) Bind();
    else Unbind();
    UIView::SetActive(isActive);
}

void KillsHudScreen::Bind() {
    // A second showing without a hide in between would otherwise subscribe everything twice.
    Unbind();
    _bound = true;
    Player* player = _globalContext->PlayerManager->PlayerOne.get();
    // Without a fighter or its model the health and the weapon strip are left out, while the kill
    // counter still works.
    if (player && player->Model) {
        _watches.Watch(player->Model->OnHPChanged, [this] { DrawHealth(); });
        if (WeaponsScrollView && player->ThrowObjectsManager)
            WeaponsScrollView->InstallPlayer(*player->Model, *player->ThrowObjectsManager);
    }
    if (engine::Event<>* kills = KillsEvent()) _watches.Watch(*kills, [this] { DrawKills(); });
    // The new subscriptions report later changes only, so the current values are drawn once by
    // hand.
    DrawKills();
    DrawHealth();
}

void KillsHudScreen::Unbind() {
    // After a mode change the hide comes here again; a second Clear would drop the ended
    // subscriptions that HudWatches keeps for a dispatch under way.
    if (!_bound) return;
    _bound = false;
    _watches.Clear();
    if (WeaponsScrollView) WeaponsScrollView->Dispose();
}

void KillsHudScreen::ForceUpdate() {
    if (WeaponsScrollView) WeaponsScrollView->ForceUpdate();
}

// Without a fighter the last drawn health stays as it was.
void KillsHudScreen::DrawHealth() {
    const Player* player = _globalContext->PlayerManager->PlayerOne.get();
    if (player && player->Model)
        RoundHud::ShowHealth(healthBarPlayerOneText, healthBarPlayerOneSlider, player->Model->Health(),
                             player->Model->FullHealth());
}

void KillsHudScreen::DrawKills() {
    if (killCountText) killCountText->text = KillsShown();
}

void KillsHudScreen::DescribeState(nlohmann::ordered_json& facts) const {
    facts["Health"] = healthBarPlayerOneText ? healthBarPlayerOneText->text : std::string();
    facts["Kills"] = killCountText ? killCountText->text : std::string();
}
