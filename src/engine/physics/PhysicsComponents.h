#pragma once
// Template (prefab) support for the physics components. Types and fields (all optional):
//   "Rigidbody2D":       bodyType "dynamic"|"kinematic"|"static", mass (kg; 0 or absent:
//                        from density), linearDrag, angularDrag, gravityScale, simulated,
//                        freezeRotation, bullet, velocity [x,y], angularVelocity (deg/s)
//   every collider:      offset [x,y], isTrigger, enabled, density, friction, restitution,
//                        category (0..65535), mask (0..65535), group (-32768..32767)
//   "BoxCollider2D":     size [w,h]                      (default [1,1])
//   "CircleCollider2D":  radius                          (default 0.5)
//   "CapsuleCollider2D": size [w,h], direction "vertical"|"horizontal"
//                                                        (default [0.5,1], vertical)
//   "PolygonCollider2D": points [[x,y],...], 3 to 8 of them (required)
//   "HingeJoint2D":      connected (path from this object: ".." the parent, "../Torso" a
//                        sibling; null: pinned to the world; default ".."), anchor [x,y]
//                        in this object's space, limits [lower, upper] (degrees; turns
//                        them on), motorSpeed (deg/s), maxMotorTorque (turns the motor
//                        on), collideConnected
//   "FixedJoint2D":      connected, anchor, collideConnected as above; frequency (Hz,
//                        0 rigid), dampingRatio
// Sizes, radius and mass must be positive (mass may be 0). A field of the wrong kind or
// out of range is logged with the template's file and the field ("Rigidbody2D.mass")
// and keeps its default; a polygon without usable points is logged and not added.
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
