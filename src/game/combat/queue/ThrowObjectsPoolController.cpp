/*
 * Returns pooled weapons to Pool, one by one when they leave the play area and all together on a
 * mode change or Dispose(). The constructor subscribes Tick() to the time service, so that service
 * must already exist.
 */
#include "game/combat/queue/ThrowObjectsPoolController.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/combat/queue/ThrowObjectsPoolModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"

ThrowObjectsPoolController::ThrowObjectsPoolController(ThrowObjectsPoolModel& model, GlobalContext& globalContext)
    : _model(model), _globalContext(globalContext) {
    // Lives for the run; the time service may go first.
    _tick = globalContext.TimeService->OnTick.Subscribe([this](float dt) { Tick(dt); });
}

void ThrowObjectsPoolController::OnModeChanging() {
    for (ThrowObjectBase* object : _model.AllObjects()) object->Dispose();
}

void ThrowObjectsPoolController::Dispose() {
    for (ThrowObjectBase* object : _model.AllObjects()) object->SetActiveStatus(ThrowObjectStatus::Pool);
}

void ThrowObjectsPoolController::Tick(float) {
    // FlyingObjects() returns its own vector, so a status set below can change the model's flying
    // list without disturbing this loop.
    for (ThrowObjectBase* object : _model.FlyingObjects()) {
        // Setting one object's status raises an event, so a later object in the snapshot may no
        // longer be Active.
        if (object->Status() != ThrowObjectStatus::Active) continue;
        const engine::Vec2 p = object->ThrowRigidbody ? object->ThrowRigidbody->Position()
                                                      : object->Owner().GetTransform().Position();
        if (GlobalConstants::IsOutsideThrowLimits(p.x, p.y)) object->SetActiveStatus(ThrowObjectStatus::Pool);
    }
}
