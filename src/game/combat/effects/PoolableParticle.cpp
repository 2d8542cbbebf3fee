/*
 * Runs one pooled hit effect through its cycle: shown at a point, parked, free again. SetPosition
 * claims the object, restarts its particles and starts the routine that later parks and returns
 * it. Following hangs on the time service's tick and ends when the routine parks the effect, when
 * the target is gone or on Return. Init has to come first for following and automatic return to
 * work.
 */
#include "game/combat/effects/PoolableParticle.h"

#include "engine/scene/ComponentReader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"

void PoolableParticle::SetPosition(engine::Transform* point, bool isEnemy) {
    IsFree = false;
    // A routine left from an earlier use would otherwise park and free the effect in the middle of
    // this one.
    _routine.Cancel();
    StopFollow();
    _target = engine::Handle<engine::Transform>(point);
    engine::Transform& t = Owner().GetTransform();
    // With a null point the effect stays where it was and follows nothing.
    if (point) t.SetPosition(point->Position());
    t.localScale = isEnemy ? engine::Vec2{-1.0f, 1.0f} : engine::Vec2{1.0f, 1.0f};
    if (HasFollow && point && _globalContext)
        _follow = _globalContext->TimeService->OnTick.Subscribe([this](float) { Follow(); });
    Owner().SetActive(true);
    std::vector<engine::ParticleSystem*> systems;
    Owner().GetComponentsInChildren(systems);
    for (engine::ParticleSystem* p : systems) {
        p->Stop(true);
        p->Play();
    }
    // One the pool has not handed its context yet shows until it is returned.
    if (_globalContext) _routine = _globalContext->Platform->Routines->Start(HideRoutine());
}

void PoolableParticle::Follow() {
    engine::Transform* target = _target.Get();
    // Once the handle no longer resolves, the effect stops following and stays at its last
    // position.
    if (!target) return StopFollow();
    Owner().GetTransform().SetPosition(target->Position());
}

void PoolableParticle::StopFollow() { _follow.Reset(); }

engine::Routine PoolableParticle::HideRoutine() {
    // With HideTime 0.5 it leaves the field at 0.5 s and is free at 1.0 s; IsFree stays false in
    // between, so its particles can finish.
    co_await engine::WaitForSeconds(HideTime);
    StopFollow();
    Owner().GetTransform().SetPosition(POOL_POSITION);
    co_await engine::WaitForSeconds(HideTime);
    Return();
}

// Does not move the object: the routine has parked it by now, and after an early call it stays
// put, hidden, until the next SetPosition.
void PoolableParticle::Return() {
    StopFollow();
    _target.Reset();
    IsFree = true;
    Owner().SetActive(false);
}

void RegisterPoolableParticleComponent() {
    engine::PrefabLibrary::RegisterComponent("PoolableParticle", [](engine::GameObject& obj, const nlohmann::json& data,
                                                                    const std::string& file) {
        engine::ComponentReader f(data, file, "PoolableParticle");
        auto* p = obj.AddComponent<PoolableParticle>();
        f.Opt("HideTime", p->HideTime);
        f.Opt("HasFollow", p->HasFollow);
        return f.Ok();
    });
}
