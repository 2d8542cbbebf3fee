#pragma once
// A pooled hit effect (blood, impact spark): shown at a point of a body for HideTime,
// then parked far away for another HideTime while its particles finish, then free.
//
// SetPosition(point, isEnemy): used; moved to the point, which it keeps as its target;
// scale (-1, 1) for an enemy, else (1, 1); with HasFollow it follows the target every
// frame; shown (its particle systems play). A routine then waits HideTime, stops the
// following and moves it to (999, 999), waits HideTime again and returns it (free,
// hidden). Waits are in game time.
//
// Template: { "type": "PoolableParticle", "HideTime": 0.5, "HasFollow": false }
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/ScopedRoutine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"


class GlobalContext;

class PoolableParticle : public engine::Component {
public:
    static constexpr engine::Vec2 POOL_POSITION{999.0f, 999.0f};

    bool HasFollow = false;
    float HideTime = 0.5f;
    bool IsFree = true;

    // Keeps the context (ticks and routines come from it).
    void Init(GlobalContext& globalContext) { _globalContext = &globalContext; }
    void SetPosition(engine::Transform* point, bool isEnemy);
    // Free and hidden at once (the end of the routine; also a teardown).
    void Return();
    bool IsFollowing() const { return _follow.Active(); }

private:
    engine::Routine HideRoutine();
    void StopFollow();
    void Follow();

    GlobalContext* _globalContext = nullptr;
    engine::Handle<engine::Transform> _target;
    // The time service may go before this object at teardown, or after it.
    engine::Subscription _follow;
    engine::ScopedRoutine _routine;
};

void RegisterPoolableParticleComponent();
