#pragma once
// A scene with a physics world and the few objects most tests need.
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace physics_test {

using namespace engine;

constexpr float kStep = PhysicsWorld::kDefaultStep;

inline ColliderSettings Trigger() {
    ColliderSettings s;
    s.isTrigger = true;
    return s;
}

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { world->interpolate = false; }

    // A static slab (no Rigidbody2D: it gets a body of its own) whose top is at topY.
    GameObject* Floor(float topY = 0.0f, float width = 40.0f, const char* name = "Floor") {
        GameObject* o = scene.CreateObject(name);
        o->GetTransform().localPosition = {0, topY - 0.5f};
        o->AddComponent<BoxCollider2D>(Vec2{width, 1.0f});
        return o;
    }

    GameObject* Ball(Vec2 at, float radius = 0.5f, const char* name = "Ball") {
        GameObject* o = scene.CreateObject(name);
        o->GetTransform().localPosition = at;
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>(radius);
        return o;
    }

    static Rigidbody2D& Body(GameObject* o) { return *o->GetComponent<Rigidbody2D>(); }
    static Collider2D& Shape(GameObject* o) { return *o->GetComponent<Collider2D>(); }

    // Runs whole steps, one per frame.
    void Run(float seconds) {
        int n = int(std::lround(seconds / world->FixedStep()));
        for (int i = 0; i < n; ++i) world->Step(world->FixedStep());
    }

    Scene scene;  // declared first: the world goes before the scene, as in the game
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(scene);
};

}  // namespace physics_test
