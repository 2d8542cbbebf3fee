/*
 * Sends loose helmets back to their pool, either one by one when they pass the field's limits or
 * all together on a mode change. Both paths ask CurrentPool afresh, so a pool that appears later
 * is picked up, and without one they do nothing.
 */
#include "game/combat/effects/WorldSpaceObjectsController.h"

#include "engine/scene/GameObject.h"
#include "game/combat/effects/PoolableWorldObject.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"

WorldSpaceObjectsController::WorldSpaceObjectsController(GlobalContext& globalContext) : _globalContext(globalContext) {
    _second = _globalContext.TimeService->TimeChanged_1second.Subscribe([this] { OnSecond(); });
}

WorldSpaceObjectsController::~WorldSpaceObjectsController() = default;

void WorldSpaceObjectsController::Dispose() { _second.Reset(); }

WorldSpaceObjectsPool* WorldSpaceObjectsController::CurrentPool() const {
    return Pool ? Pool : _globalContext.UIMonoInstaller->WorldSpaceObjectsPool;
}

void WorldSpaceObjectsController::OnSecond() {
    WorldSpaceObjectsPool* pool = CurrentPool();
    if (!pool) return;
    // UsedHelmets returns its own list, so Return can change a helmet's state without disturbing
    // this loop.
    for (PoolableWorldObject* h : pool->UsedHelmets()) {
        engine::Vec2 p = h->Owner().GetTransform().Position();
        // There is no upper limit on y: a helmet knocked high stays in use until it passes a side
        // or the bottom.
        if (p.x > GlobalConstants::THROW_OBJECT_LIMIT_MAX_X || p.x < GlobalConstants::THROW_OBJECT_LIMIT_MIN_X ||
            p.y < GlobalConstants::THROW_OBJECT_LIMIT_MIN_Y)
            h->Return();
    }
}

void WorldSpaceObjectsController::OnModeChanging() {
    WorldSpaceObjectsPool* pool = CurrentPool();
    if (!pool) return;
    for (PoolableWorldObject* h : pool->UsedHelmets()) h->Return();
}
