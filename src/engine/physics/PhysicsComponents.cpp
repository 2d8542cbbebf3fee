/*
 * Turns the JSON description of a physics component into a live component on a GameObject.
 * RegisterPhysicsComponents gives PrefabLibrary one function per type name; each wraps the JSON in
 * a Fields reader, reads the present fields over preset defaults, adds the component and returns
 * whether reading went without complaint. Bad fields are logged as they are met and clear a flag
 * in the Fields object, so helpers that take it by reference report errors through their caller. A
 * false result does not mean nothing was added: only a polygon without usable points is left out.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/AssetStore.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Prefab.h"

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace engine {
namespace {

// Reads optional fields of one component description, logging the bad ones
// ("<file>: field 'Rigidbody2D.mass' ...") and remembering that something was wrong.
class Fields {
public:
    // Keeps references to the JSON and the file name, and the bare `type` pointer, so all three
    // must outlive the reader.
    Fields(const nlohmann::json& data, const std::string& file, const char* type)
        : _data(data), _file(file), _type(type) {}
    bool Ok() const { return _ok; }
    bool Has(const char* key) const { return _data.is_object() && _data.contains(key); }
    // Call Has(key) first: the const operator[] cannot add a missing key, and reading one is
    // undefined behaviour.
    const nlohmann::json& At(const char* key) const { return _data[key]; }

    void Read(const char* key, bool& out) {
        if (!Has(key)) return;
        if (!_data[key].is_boolean()) return Bad(key, "must be true or false");
        out = _data[key].get<bool>();
    }

    // A finite number; `minimum` and `positive` bound it.
    void Read(const char* key, float& out, float minimum = -std::numeric_limits<float>::infinity(),
              bool positive = false) {
        // `out` is written on the last line, after the checks, so a missing or bad field leaves
        // the caller's default in place.
        if (!Has(key)) return;
        const auto& v = _data[key];
        if (!v.is_number()) return Bad(key, "must be a number");
        float f = v.get<float>();
        if (!std::isfinite(f)) return Bad(key, "must be a finite number");
        // `positive` excludes 0 itself, which a minimum of 0 lets through: a circle radius of 0
        // fails here, a mass of 0 passes.
        if (positive && !(f > 0.0f)) return Bad(key, "must be above 0");
        if (f < minimum) return Bad(key, ("must be at least " + Number(minimum)).c_str());
        out = f;
    }

    // The limits come from the type of `out`, so an unsigned 16-bit field takes 0 to 65535 and the
    // message says so. A value written as 1.0 is parsed as floating point and refused.
    template <class Int>
    void ReadInt(const char* key, Int& out) {
        if (!Has(key)) return;
        const auto& v = _data[key];
        constexpr long long lo = std::numeric_limits<Int>::min(), hi = std::numeric_limits<Int>::max();
        if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
            return Bad(key, ("must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)).c_str());
        out = Int(v.get<long long>());
    }

    // Returns whether the field was there and good.
    bool ReadVec2(const char* key, Vec2& out, bool positive = false) {
        if (!Has(key)) return false;
        const auto& v = _data[key];
        // Bad returns void, so the comma expression logs first and then yields false.
        if (!IsPair(v)) return Bad(key, "must be an array of two numbers"), false;
        Vec2 r{v[0].get<float>(), v[1].get<float>()};
        if (positive && !(r.x > 0 && r.y > 0)) return Bad(key, "must be two numbers above 0"), false;
        out = r;
        return true;
    }

    // One of the names; returns its index, or -1 (absent or bad).
    int ReadChoice(const char* key, std::initializer_list<const char*> names) {
        if (!Has(key)) return -1;
        const auto& v = _data[key];
        std::string list;
        int i = 0;
        for (const char* n : names) {
            if (v.is_string() && v.get<std::string>() == n) return i;
            // The list for the error message grows during the comparison and is used only if no
            // name matches. `i++` is 0 for the first name, which therefore gets no comma in front.
            list += (i++ ? ", \"" : "\"") + std::string(n) + "\"";
        }
        Bad(key, ("must be one of " + list).c_str());
        return -1;
    }

    // Fills `out` only once every point has passed, so a bad third point leaves it untouched. An
    // absent field returns false without logging; MakePolygon reports that case itself.
    bool ReadPoints(const char* key, std::vector<Vec2>& out) {
        if (!Has(key)) return false;
        const auto& v = _data[key];
        const char* problem = "must be an array of 3 to 8 [x, y] points";
        if (!v.is_array() || v.size() < 3 || v.size() > 8) return Bad(key, problem), false;
        std::vector<Vec2> pts;
        for (const auto& p : v) {
            if (!IsPair(p)) return Bad(key, problem), false;
            pts.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        out = std::move(pts);
        return true;
    }

    void Bad(const char* key, const char* problem) {
        LogBadField(_file, std::string(_type) + "." + key, problem);
        _ok = false;
    }

private:
    static bool IsPair(const nlohmann::json& v) {
        return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
               std::isfinite(v[0].get<float>()) && std::isfinite(v[1].get<float>());
    }
    // Shortens a number for messages: 0 prints as "0.000000", loses its trailing zeros to become
    // "0.", then the point, leaving "0". 0.5 stops at "0.5".
    static std::string Number(float f) {
        std::string s = std::to_string(f);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    const nlohmann::json& _data;
    const std::string& _file;
    const char* _type;
    bool _ok = true;
};

// The component is added before the numeric fields are read, and a bad one keeps its default: with
// a mass of -1 the body still exists, is given mass 0, and the function returns false.
bool MakeRigidbody(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "Rigidbody2D");
    // Same order as the names passed to ReadChoice below, whose result indexes this table; change
    // both together.
    static constexpr BodyType kTypes[] = {BodyType::Dynamic, BodyType::Kinematic, BodyType::Static};
    int type = f.ReadChoice("bodyType", {"dynamic", "kinematic", "static"});
    auto* rb = obj.AddComponent<Rigidbody2D>(type >= 0 ? kTypes[type] : BodyType::Dynamic);
    float mass = 0, linearDrag = 0, angularDrag = 0, gravityScale = 1, angularVelocity = 0;
    bool simulated = true, freezeRotation = false, bullet = false;
    Vec2 velocity;
    f.Read("mass", mass, 0.0f);
    f.Read("linearDrag", linearDrag, 0.0f);
    f.Read("angularDrag", angularDrag, 0.0f);
    f.Read("gravityScale", gravityScale);
    f.Read("simulated", simulated);
    f.Read("freezeRotation", freezeRotation);
    f.Read("bullet", bullet);
    f.ReadVec2("velocity", velocity);
    f.Read("angularVelocity", angularVelocity);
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

// Starts from the defaults in ColliderSettings and overwrites the fields that are present and
// good. Errors land in the caller's `f`, so ask f.Ok() after this call, not before.
ColliderSettings ReadColliderSettings(Fields& f) {
    ColliderSettings s;
    f.ReadVec2("offset", s.offset);
    f.Read("isTrigger", s.isTrigger);
    f.Read("enabled", s.enabled);
    f.Read("density", s.density, 0.0f);
    f.Read("friction", s.friction, 0.0f);
    f.Read("restitution", s.restitution, 0.0f);
    f.ReadInt("category", s.category);
    f.ReadInt("mask", s.mask);
    f.ReadInt("group", s.group);
    return s;
}

bool MakeBox(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "BoxCollider2D");
    Vec2 size{1, 1};
    f.ReadVec2("size", size, true);
    obj.AddComponent<BoxCollider2D>(size, ReadColliderSettings(f));
    return f.Ok();
}

bool MakeCircle(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "CircleCollider2D");
    float radius = 0.5f;
    f.Read("radius", radius, 0.0f, true);
    obj.AddComponent<CircleCollider2D>(radius, ReadColliderSettings(f));
    return f.Ok();
}

bool MakeCapsule(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "CapsuleCollider2D");
    Vec2 size{0.5f, 1.0f};
    f.ReadVec2("size", size, true);
    int dir = f.ReadChoice("direction", {"vertical", "horizontal"});
    // Index 0 and -1 (absent or bad) both give a vertical capsule.
    obj.AddComponent<CapsuleCollider2D>(size, dir == 1 ? CapsuleDirection::Horizontal : CapsuleDirection::Vertical,
                                        ReadColliderSettings(f));
    return f.Ok();
}

bool MakePolygon(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "PolygonCollider2D");
    std::vector<Vec2> points;
    bool have = f.ReadPoints("points", points);
    if (!f.Has("points")) f.Bad("points", "is missing");
    // Read before the early return, so bad settings are logged in the same pass even when the
    // points are unusable.
    ColliderSettings s = ReadColliderSettings(f);
    if (!have) return false;
    obj.AddComponent<PolygonCollider2D>(std::move(points), s);
    return f.Ok();
}

// "connected": absent → the parent; null → the world; a string → a path.
template <class J>
J* MakeJoint(GameObject& obj, Fields& f) {
    // A bad `connected` value keeps this path too: the error is logged and the joint still targets
    // the parent.
    std::string path = "..";
    bool toWorld = false;
    if (f.Has("connected")) {
        const auto& c = f.At("connected");
        if (c.is_null()) toWorld = true;
        else if (c.is_string() && !c.get<std::string>().empty()) path = c.get<std::string>();
        else f.Bad("connected", "must be a path of object names (\"..\" is the parent) or null");
    }
    Vec2 anchor;
    f.ReadVec2("anchor", anchor);
    // The typed null selects the constructor that takes a GameObject*, not the one that takes a
    // path.
    J* j = toWorld ? obj.AddComponent<J>(static_cast<GameObject*>(nullptr), anchor) : obj.AddComponent<J>(path, anchor);
    bool collide = false;
    f.Read("collideConnected", collide);
    // Off is already the joint's default, so the setter, which remakes the joint, is needed only
    // for true.
    if (collide) j->SetCollideConnected(true);
    return j;
}

bool MakeHinge(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "HingeJoint2D");
    auto* j = MakeJoint<HingeJoint2D>(obj, f);
    Vec2 limits;
    // True only for a pair that is present and good, so a malformed value leaves the limits off. A
    // reversed pair is swapped by SetLimits: [45, -30] means -30 to 45.
    if (f.ReadVec2("limits", limits)) j->SetLimits(limits.x, limits.y);
    float speed = 0, torque = 0;
    f.Read("motorSpeed", speed);
    f.Read("maxMotorTorque", torque, 0.0f);
    // Torque decides: motorSpeed 90 without maxMotorTorque makes no motor, while speed 0 with
    // torque 2 makes one that acts as friction.
    if (torque > 0) j->SetMotor(speed, torque);
    return f.Ok();
}

bool MakeFixed(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    Fields f(data, file, "FixedJoint2D");
    auto* j = MakeJoint<FixedJoint2D>(obj, f);
    float frequency = 0, damping = 0;
    f.Read("frequency", frequency, 0.0f);
    f.Read("dampingRatio", damping, 0.0f);
    // Without a frequency the weld stays rigid, so a dampingRatio given alone is checked but has
    // no effect.
    if (frequency > 0) j->SetSpring(frequency, damping);
    return f.Ok();
}

}  // namespace

// Each name equals the type name its function gives to Fields, so log entries name a component as
// the template does.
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
