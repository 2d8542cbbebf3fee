/*
 * Builds physics components from prefab JSON. RegisterPhysicsComponents ties each component name
 * to a maker, which reads its fields through a ComponentReader, adds the component to the object
 * and returns the reader's Ok(). Colliders share ReadColliderSettings and joints share MakeJoint.
 * Except for a polygon without usable points, the component is added before Ok() is asked, so a
 * false result can still leave it on the object.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <vector>

namespace engine {
namespace {

bool MakeRigidbody(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "Rigidbody2D");
    BodyType type = BodyType::Dynamic;
    f.OptChoice("bodyType", type,
                {{"dynamic", BodyType::Dynamic}, {"kinematic", BodyType::Kinematic}, {"static", BodyType::Static}});
    // The body type goes in through the constructor; everything else follows through setters.
    auto* rb = obj.AddComponent<Rigidbody2D>(type);
    float mass = 0, linearDrag = 0, angularDrag = 0, gravityScale = 1, angularVelocity = 0;
    bool simulated = true, freezeRotation = false, bullet = false;
    Vec2 velocity;
    f.Opt("mass", mass, AtLeast(0));
    f.Opt("linearDrag", linearDrag, AtLeast(0));
    f.Opt("angularDrag", angularDrag, AtLeast(0));
    f.Opt("gravityScale", gravityScale);
    f.Opt("simulated", simulated);
    f.Opt("freezeRotation", freezeRotation);
    f.Opt("bullet", bullet);
    f.Opt("velocity", velocity);
    f.Opt("angularVelocity", angularVelocity);
    // The setters run whether or not a key was present, so the defaults above decide, not those of
    // Rigidbody2D. Without a "mass" key SetMass gets 0.
    rb->SetLinearDrag(linearDrag);
    rb->SetAngularDrag(angularDrag);
    rb->SetGravityScale(gravityScale);
    rb->SetFreezeRotation(freezeRotation);
    rb->SetBullet(bullet);
    rb->SetMass(mass);
    rb->SetVelocity(velocity);
    rb->SetAngularVelocity(angularVelocity);
    rb->SetSimulated(simulated);
    return f.Ok();
}

// Takes the caller's reader, so these fields count towards the same Ok() as the shape's own. Keys
// left out keep the ColliderSettings defaults.
ColliderSettings ReadColliderSettings(ComponentReader& f) {
    ColliderSettings s;
    f.Opt("offset", s.offset);
    f.Opt("isTrigger", s.isTrigger);
    f.Opt("enabled", s.enabled);
    f.Opt("density", s.density, AtLeast(0));
    f.Opt("friction", s.friction, AtLeast(0));
    f.Opt("restitution", s.restitution, AtLeast(0));
    f.Opt("category", s.category);
    f.Opt("mask", s.mask);
    f.Opt("group", s.group);
    return s;
}

bool MakeBox(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "BoxCollider2D");
    Vec2 size{1, 1};
    f.Opt("size", size, Above(0));
    // Settings are read before the collider exists and passed to its constructor; applying them
    // later through SetOffset, SetTrigger or SetEnabled could rebuild the fixtures each time.
    obj.AddComponent<BoxCollider2D>(size, ReadColliderSettings(f));
    return f.Ok();
}

bool MakeCircle(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "CircleCollider2D");
    float radius = 0.5f;
    f.Opt("radius", radius, Above(0));
    obj.AddComponent<CircleCollider2D>(radius, ReadColliderSettings(f));
    return f.Ok();
}

// "size" is x by y whatever the direction; it isn't swapped for a horizontal capsule. The default
// {0.5, 1} with "horizontal" is wider across than it is long, so it ends up as a circle of radius
// 0.5.
bool MakeCapsule(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "CapsuleCollider2D");
    Vec2 size{0.5f, 1.0f};
    f.Opt("size", size, Above(0));
    CapsuleDirection direction = CapsuleDirection::Vertical;
    f.OptChoice("direction", direction,
                {{"vertical", CapsuleDirection::Vertical}, {"horizontal", CapsuleDirection::Horizontal}});
    obj.AddComponent<CapsuleCollider2D>(size, direction, ReadColliderSettings(f));
    return f.Ok();
}

bool MakePolygon(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "PolygonCollider2D");
    std::vector<Vec2> points;
    // The count matches what a hull may have, but the points can still fail later: three on one
    // line pass here and give no shape when the fixtures are built.
    const bool have = f.Req("points", points, Entries(3, 8));
    ColliderSettings s = ReadColliderSettings(f);
    // Waits until the settings are read, so their fields are checked even when the points are bad.
    if (!have) return false;
    obj.AddComponent<PolygonCollider2D>(std::move(points), s);
    return f.Ok();
}

// "connected": absent → the parent; null → the world; a string → a path.
template <class J>
J* MakeJoint(GameObject& obj, ComponentReader& f) {
    // Stays the parent unless "connected" says otherwise, also after a value that was refused as
    // bad, so a joint is returned in every case.
    std::string path = "..";
    bool toWorld = false;
    if (const nlohmann::json* connected = f.Find("connected")) {
        const auto& c = *connected;
        if (c.is_null()) toWorld = true;
        else if (c.is_string() && !c.get<std::string>().empty()) path = c.get<std::string>();
        else f.Bad("connected", "must be a path of object names (\"..\" is the parent) or null");
    }
    Vec2 anchor;
    f.Opt("anchor", anchor);
    // The typed null picks the GameObject* constructor, where null means the world. A path is only
    // stored here and looked up when the joint connects, so it may name an object built later.
    J* j = toWorld ? obj.AddComponent<J>(static_cast<GameObject*>(nullptr), anchor) : obj.AddComponent<J>(path, anchor);
    bool collide = false;
    f.Opt("collideConnected", collide);
    // The setter remakes the joint, so it is called only to change the default.
    if (collide) j->SetCollideConnected(true);
    return j;
}

bool MakeHinge(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "HingeJoint2D");
    auto* j = MakeJoint<HingeJoint2D>(obj, f);
    Vec2 limits;
    // Giving "limits" is what enables them; SetLimits swaps a reversed pair, so [30, -30] means
    // -30 to 30 degrees.
    if (f.Opt("limits", limits)) j->SetLimits(limits.x, limits.y);
    float speed = 0, torque = 0;
    f.Opt("motorSpeed", speed);
    f.Opt("maxMotorTorque", torque, AtLeast(0));
    // Torque switches the motor on: a speed of 90 without torque is ignored, while speed 0 with a
    // small torque gives joint friction.
    if (torque > 0) j->SetMotor(speed, torque);
    return f.Ok();
}

bool MakeFixed(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "FixedJoint2D");
    auto* j = MakeJoint<FixedJoint2D>(obj, f);
    float frequency = 0, damping = 0;
    f.Opt("frequency", frequency, AtLeast(0));
    f.Opt("dampingRatio", damping, AtLeast(0));
    // At frequency 0 the weld stays rigid and a "dampingRatio" has no effect.
    if (frequency > 0) j->SetSpring(frequency, damping);
    return f.Ok();
}

}  // namespace

// Each name here is also the one its maker gives to ComponentReader; change the two together.
void RegisterPhysicsComponents() {
    PrefabLibrary::RegisterComponent("Rigidbody2D", MakeRigidbody);
    PrefabLibrary::RegisterComponent("BoxCollider2D", MakeBox);
    PrefabLibrary::RegisterComponent("CircleCollider2D", MakeCircle);
    PrefabLibrary::RegisterComponent("CapsuleCollider2D", MakeCapsule);
    PrefabLibrary::RegisterComponent("PolygonCollider2D", MakePolygon);
    PrefabLibrary::RegisterComponent("HingeJoint2D", MakeHinge);
    PrefabLibrary::RegisterComponent("FixedJoint2D", MakeFixed);
}

}  // namespace engine
