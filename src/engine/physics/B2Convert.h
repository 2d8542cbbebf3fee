#pragma once
// Conversions between engine and Box2D types; for the physics module's own sources.
#include "engine/core/Math.h"

#include <box2d/box2d.h>

namespace engine::b2c {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

// Box2D doesn't wake anything when a body is moved by hand; bodies asleep on it would
// float where it was.
inline void WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

}  // namespace engine::b2c
