#pragma once
// The pooled world-space UI around the fighters: enemy health bars, player power bars,
// floating damage numbers and sniper icons. Items are made from their templates under
// this object as they are first needed and never destroyed; a free item waits at
// (9999, 9999). Everything is shown only while a battle state is on screen.
//
// A damage number lives TOOLTIP_LIVE_TIME (1.2 s) of game time: it rises _screenY_dist
// (2 units) on a straight line, is opaque for the first half and then shows at half
// opacity fading to nothing, and goes back to the pool on the tick after its time is up.
//
// Installed with the context (UIView::Install): subscribes to the UI state machine's
// state changes and to the per-frame tick. Without a state machine in the context
// (a showcase, a test) everything is shown.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/core/UIView.h"

#include <string>
#include <vector>

class EnemyHealthBar;
class PlayerPowerBar;
class TooltipView;
class StaticTooltipView;

class WorldSpaceUIPool : public UIView {
public:
    std::string EnemyBarTemplate = "ui/world/EnemyHealthBar";
    std::string PlayerBarTemplate = "ui/world/PlayerPowerBar";
    std::string TooltipTemplate = "ui/world/Tooltip";
    std::string SniperIconTemplate = "ui/world/SniperIcon";

    std::vector<EnemyHealthBar*> EnemyBarsPool;
    std::vector<PlayerPowerBar*> PlayerBarsPool;
    std::vector<TooltipView*> TooltipsPool;
    std::vector<StaticTooltipView*> SniperIconPool;

    float TOOLTIP_LIVE_TIME = 1.2f;

    void OnInstall() override;

    // A damage number rising from position; nullptr when its template cannot be made.
    TooltipView* GetTooltip(engine::Vec2 position, const std::string& text);
    EnemyHealthBar* GetEnemyBar();
    PlayerPowerBar* GetPlayerBar();
    StaticTooltipView* GetSniperIcon();

    // Reads the battle-state test and shows or hides every item of the four pools.
    void OnStateChanged();
    // Moves the damage numbers on and takes back the finished ones.
    void OnTick(float deltaTime);

    bool IsShown() const { return _state; }
    float ScreenYDistance() const { return _screenY_dist; }

private:
    template <class T>
    T* Spawn(const std::string& templateName);
    void ApplyState(engine::GameObject& item) const;

    float _screenY_dist = 2.0f;
    bool _state = true;
    // The state machine and the time service may go before this object at teardown.
    engine::Subscription _stateChanged;
    engine::Subscription _tick;
};
