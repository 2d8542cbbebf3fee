/*
 * Lends out the bars, icons and damage numbers of the battle field and runs the damage numbers'
 * clock. Each kind has its own list, searched for an item with IsInPool set before Spawn makes
 * another. The shown state is cached in _state, given to each new item and pushed to all items
 * when the state machine changes. Damage numbers come back by themselves through OnTick, while
 * nothing here returns bars and icons.
 */
#include "game/combat/effects/WorldSpaceUIPool.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/effects/PlayerPowerBar.h"
#include "game/combat/effects/StaticTooltipView.h"
#include "game/combat/effects/TooltipView.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/ui/StateMachine.h"

#include <functional>

namespace {
constexpr engine::Vec2 kSpawnPosition{9999.0f, 9999.0f};
}

void WorldSpaceUIPool::OnInstall() {
    _screenY_dist = 2.0f;
    StateMachine& states = *_globalContext->StateMachine;
    _stateChanged = states.OnStateChanged.Subscribe([this] { OnStateChanged(); });
    // Read once by hand, because the subscription only reports later changes.
    _state = states.IsActiveBattleScene();
    _tick = _globalContext->TimeService->OnTick.Subscribe([this](float dt) { OnTick(dt); });
}

template <class T>
T* WorldSpaceUIPool::Spawn(const std::string& templateName) {
    engine::GameObject* obj = engine::PrefabLibrary::Instantiate(*Owner().GetScene(), templateName, kSpawnPosition, 0.0f, &Owner());
    if (!obj) return nullptr;
    T* view = obj->GetComponent<T>();
    if (!view) view = obj->AddComponent<T>();
    // An item made outside a battle must start hidden. Reused items need no such call, since
    // OnStateChanged reaches pooled ones too.
    ApplyState(*obj);
    return view;
}

void WorldSpaceUIPool::ApplyState(engine::GameObject& item) const { item.SetActive(_state); }

TooltipView* WorldSpaceUIPool::GetTooltip(engine::Vec2 position, const std::string& text) {
    TooltipView* tip = nullptr;
    for (TooltipView* t : TooltipsPool)
        if (t->IsInPool) {
            tip = t;
            break;
        }
    if (!tip) {
        tip = Spawn<TooltipView>(TooltipTemplate);
        if (!tip) return nullptr;
        TooltipsPool.push_back(tip);
    }
    // Must come before SetInnerStep: it parks the number far away and makes it white again,
    // clearing the fade of its last use.
    tip->SetPoolStatus(false);
    tip->StartPos = position;
    tip->SetText(text);
    tip->TooltipTimeTmp = TOOLTIP_LIVE_TIME;
    tip->LerpDistance = position + engine::Vec2{0.0f, _screenY_dist};
    // Step 0 moves the number from the parking spot to StartPos, so both ends of the line must be
    // set by now.
    tip->SetInnerStep(0.0f);
    return tip;
}

// Bars and icons: the first one in the pool, else a new one.
template <class T>
static T* TakeOrSpawn(std::vector<T*>& pool, const std::function<T*()>& spawn) {
    // The item handed out still stands where its SetPoolStatus put it, so the caller has to place
    // it.
    for (T* item : pool)
        if (item->IsInPool) {
            item->SetPoolStatus(false);
            return item;
        }
    T* item = spawn();
    if (!item) return nullptr;
    pool.push_back(item);
    item->SetPoolStatus(false);
    return item;
}

EnemyHealthBar* WorldSpaceUIPool::GetEnemyBar() {
    return TakeOrSpawn<EnemyHealthBar>(EnemyBarsPool, [this] { return Spawn<EnemyHealthBar>(EnemyBarTemplate); });
}

PlayerPowerBar* WorldSpaceUIPool::GetPlayerBar() {
    return TakeOrSpawn<PlayerPowerBar>(PlayerBarsPool, [this] { return Spawn<PlayerPowerBar>(PlayerBarTemplate); });
}

StaticTooltipView* WorldSpaceUIPool::GetSniperIcon() {
    return TakeOrSpawn<StaticTooltipView>(SniperIconPool, [this] { return Spawn<StaticTooltipView>(SniperIconTemplate); });
}

void WorldSpaceUIPool::OnStateChanged() {
    _state = _globalContext->StateMachine->IsActiveBattleScene();
    for (auto* b : EnemyBarsPool) ApplyState(b->Owner());
    for (auto* b : PlayerBarsPool) ApplyState(b->Owner());
    for (auto* t : TooltipsPool) ApplyState(t->Owner());
    for (auto* s : SniperIconPool) ApplyState(s->Owner());
}

// With a life of 1.2 and ticks of 0.5 the time left runs 0.7, 0.2, -0.3, giving steps of about
// 0.42, 0.83 and 1.25. SetInnerStep clamps the last to 1, so the number ends exactly at
// LerpDistance, and the fourth tick returns it. The clock also runs while the state hides the
// numbers.
void WorldSpaceUIPool::OnTick(float deltaTime) {
    for (TooltipView* t : TooltipsPool) {
        if (t->IsInPool) continue;
        if (t->TooltipTimeTmp > 0.0f) {
            t->TooltipTimeTmp -= deltaTime;
            t->SetInnerStep((TOOLTIP_LIVE_TIME - t->TooltipTimeTmp) / TOOLTIP_LIVE_TIME);
        } else {
            t->SetPoolStatus(true);
        }
    }
}
