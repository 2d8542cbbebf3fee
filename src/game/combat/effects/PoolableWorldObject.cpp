/*
 * Throws a pooled object as a physics body and takes it back. SetPosition claims and places it,
 * SetVelocity then makes the body dynamic and starts a spin driven by the time service's tick, and
 * Return undoes both. Transform and body are separate states, so each direct move of the transform
 * is followed by a sync of the body, if there is one.
 */
#include "game/combat/effects/PoolableWorldObject.h"

#include "engine/scene/ComponentReader.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/core/TimeService.h"


// Stays null if the object has no body by now, which is why the other methods check it.
void PoolableWorldObject::OnAttach() { RBody = Owner().GetComponent<engine::Rigidbody2D>(); }

void PoolableWorldObject::SetPosition(engine::Vec2 pos, bool isEnemy) {
    IsFree = false;
    Owner().SetActive(true);
    engine::Transform& t = Owner().GetTransform();
    t.SetPosition(pos);
    t.localScale = isEnemy ? engine::Vec2{-1.0f, 1.0f} : engine::Vec2{1.0f, 1.0f};
    if (RBody) RBody->SyncFromTransform();
}

void PoolableWorldObject::SetVelocity(float vx, float vy) {
    if (!RBody) {
        engine::Log::Warning("PoolableWorldObject: '" + Owner().Name() + "' has no Rigidbody2D to throw");
        return;
    }
    // Return leaves the body kinematic, so it has to be made dynamic again for each throw.
    RBody->SetType(engine::BodyType::Dynamic);
    RBody->SetVelocity({vx, vy});
    RBody->SetRotation(START_ROTATION);
    RBody->WakeUp();
    // The upper bound passed is 100, so that 99 can still be drawn.
    _rotatePower = float(GameRandom(RandomConcern::LooseHelmets).Int(MIN_ROTATE_POWER, MAX_ROTATE_POWER + 1));
    StopSpin();
    if (_globalContext) _spin = _globalContext->TimeService->OnTick.Subscribe([this](float dt) { Spin(dt); });
}

void PoolableWorldObject::Spin(float deltaTime) {
    // Subtracting turns it clockwise: at 60 degrees a second, a tick of 0.05 s takes -15 to -18.
    if (RBody) RBody->SetRotation(RBody->Rotation() - _rotatePower * deltaTime);
}

void PoolableWorldObject::StopSpin() { _spin.Reset(); }

void PoolableWorldObject::Return() {
    StopSpin();
    IsFree = true;
    Owner().GetTransform().SetPosition(POOL_POSITION);
    if (RBody) {
        // A kinematic body still moves by its velocity, so both velocities are cleared or it would
        // drift away from the pool position.
        RBody->SetVelocity({});
        RBody->SetAngularVelocity(0.0f);
        RBody->SetType(engine::BodyType::Kinematic);
        RBody->SyncFromTransform();
    }
    Owner().SetActive(false);
}

void RegisterPoolableWorldObjectComponent() {
    engine::PrefabLibrary::RegisterComponent("PoolableWorldObject", [](engine::GameObject& obj, const nlohmann::json& data,
                                                                       const std::string& file) {
        engine::ComponentReader f(data, file, "PoolableWorldObject");
        obj.AddComponent<PoolableWorldObject>();
        return f.Ok();
    });
}
