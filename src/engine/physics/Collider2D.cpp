/*
 * Turns collider settings and shape sizes into Box2D fixtures and keeps the two in step.
 * CreateShapes finds the nearest Rigidbody2D up the tree, or makes a static body, and hands a
 * Builder to the subclass's BuildShapes; the Builder maps each shape into the body's frame and
 * records the fixture in _fixtures. ReleaseShapes undoes this, and Rebuild runs both, which is how
 * geometry, trigger and enabled changes take effect. Density, friction, restitution and filter are
 * written to the live fixtures instead. Without a _world none of this makes shapes, so Bind has to
 * come first.
 */
#include "engine/physics/Collider2D.h"

#include "engine/log/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

using b2c::ToB2;
using b2c::ToVec;

namespace {

// Below this a shape is too small for Box2D's tolerances.
constexpr float kMinSize = 4.0f * b2_linearSlop;

// The first id is 1, and later ones follow the order of construction; the id of a dead collider
// isn't handed out again.
uint32_t NextColliderId() {
    static uint32_t next = 0;
    return ++next;
}

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Non-finite values fall back to the defaults before the clamp, so a density of NaN becomes 1
// while -2 becomes 0. One bad offset coordinate resets both.
ColliderSettings Sanitized(ColliderSettings s) {
    s.density = std::max(0.0f, Finite(s.density, 1.0f));
    s.friction = std::max(0.0f, Finite(s.friction, 0.4f));
    s.restitution = std::max(0.0f, Finite(s.restitution, 0.0f));
    if (!std::isfinite(s.offset.x) || !std::isfinite(s.offset.y)) s.offset = {};
    return s;
}

// Positive when o, a, b turn left, zero when they lie on one line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull, counter-clockwise, collinear points dropped (monotone chain).
std::vector<Vec2> Hull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    // Each pass can add every point before the pops, hence twice the room.
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The way back builds the upper chain; `lower` keeps its pops from eating into the finished
    // lower one. (0,0), (1,0), (2,0), (1,1) come out as (0,0), (2,0), (1,1): (1,0) lies on the
    // bottom edge and is popped.
    for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The second pass ends on the starting point again, so the last entry is dropped. Points all
    // on one line leave two, which UsableHull refuses.
    h.resize(k - 1);
    return h;
}

// Whether Box2D can take the hull without tripping its asserts: 3..8 corners, edges
// longer than its weld distance, some area.
bool UsableHull(const std::vector<Vec2>& h) {
    if (h.size() < 3 || h.size() > size_t(b2_maxPolygonVertices)) return false;
    float area2 = 0;
    for (size_t i = 0; i < h.size(); ++i) {
        Vec2 a = h[i], b = h[(i + 1) % h.size()];
        if ((b - a).Length() < 2.0f * b2_linearSlop) return false;
        // Shoelace sum: twice the area, positive because Hull returns the corners
        // counter-clockwise.
        area2 += a.x * b.y - a.y * b.x;
    }
    return area2 * 0.5f > kMinSize * kMinSize;
}

}  // namespace

// Goes through Polygon, so a box gets the same mapping and hull checks as any other polygon.
void Collider2D::Shapes::Box(Vec2 center, Vec2 size, float angleDeg) {
    const float hx = std::abs(size.x) * 0.5f, hy = std::abs(size.y) * 0.5f;
    Polygon({center + Rotate({-hx, -hy}, angleDeg), center + Rotate({hx, -hy}, angleDeg),
             center + Rotate({hx, hy}, angleDeg), center + Rotate({-hx, hy}, angleDeg)});
}

// Turns shapes in the collider object's space into fixtures on the body: through the
// object's world transform (with its scale), then into the body object's frame.
class Collider2D::Builder final : public Collider2D::Shapes {
public:
    Builder(Collider2D& c, b2Body* body, const Transform& bodyFrame)
        : _c(c), _body(body), _obj(c.Owner().GetTransform()), _framePos(bodyFrame.Position()),
          _frameRot(bodyFrame.Rotation()) {
        Vec2 s = _obj.LossyScale();
        // A circle can't become an ellipse, so its radius takes the larger axis: scale (2, -3)
        // multiplies it by 3.
        _radiusScale = std::max(std::abs(s.x), std::abs(s.y));
    }

    void Circle(Vec2 center, float radius) override {
        b2CircleShape shape;
        shape.m_p = ToB2(Map(center));
        // The lower limit applies after scaling, so a zero or non-finite radius still gives a tiny
        // circle rather than no shape.
        shape.m_radius = std::max(std::abs(Finite(radius, 0.0f)) * _radiusScale, kMinSize * 0.5f);
        Add(shape);
    }

    void Polygon(const std::vector<Vec2>& points) override {
        std::vector<Vec2> mapped;
        mapped.reserve(points.size());
        for (Vec2 p : points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Reject();
            mapped.push_back(Map(p));
        }
        // The hull is taken after mapping because a negative scale mirrors the points and would
        // reverse their winding; sorting them afresh makes it counter-clockwise again.
        std::vector<Vec2> hull = Hull(std::move(mapped));
        if (!UsableHull(hull)) return Reject();
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < hull.size(); ++i) v[i] = ToB2(hull[i]);
        b2PolygonShape shape;
        shape.Set(v, int32(hull.size()));
        Add(shape);
    }

private:
    // The offset is added before the transform, so it turns and scales with the object: 0.5 at
    // scale 2 moves the shape by 1. Box2D bodies have no scale, so it is baked into the points
    // here.
    Vec2 Map(Vec2 local) const {
        Vec2 world = _obj.TransformPoint(local + _c._s.offset);
        return Rotate(world - _framePos, -_frameRot);
    }

    void Add(const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = _c._s.density;
        def.friction = _c._s.friction;
        def.restitution = _c._s.restitution;
        def.isSensor = _c._s.isTrigger;
        def.filter.categoryBits = _c._s.category;
        def.filter.maskBits = _c._s.mask;
        def.filter.groupIndex = _c._s.group;
        // Leads from a fixture back to its collider, so the fixture must not outlive it.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&_c);
        _c._fixtures.push_back(_body->CreateFixture(&def));
    }

    void Reject() {
        Log::Warning("Collider2D on '" + _c.Owner().Name() +
                     "': a polygon needs 3 to 8 corners around some area; shape left out");
    }

    Collider2D& _c;
    b2Body* _body;
    const Transform& _obj;
    Vec2 _framePos;
    float _frameRot;
    float _radiusScale = 1;
};

Collider2D::Collider2D(const ColliderSettings& s) : _s(Sanitized(s)), _id(NextColliderId()) {}

// Covers a collider freed without OnDestroy; after an earlier call _world is null and this does
// nothing.
Collider2D::~Collider2D() { OnDestroy(); }

// In a scene without a physics world the collider stays unbound, and Rebuild returns at once.
void Collider2D::OnAttach() {
    if (PhysicsWorld* w = PhysicsWorld::Of(Owner().GetScene())) Bind(*w);
}

void Collider2D::Bind(PhysicsWorld& world) {
    _world = &world;
    world.Add(this);
    CreateShapes();
}

// The flag isn't needed: CreateShapes asks the owner for its active state itself.
void Collider2D::OnActiveChanged(bool) { Rebuild(); }

void Collider2D::OnDestroy() {
    if (!_world) return;
    // Must come before _world is cleared, since ReleaseShapes returns early without one.
    ReleaseShapes();
    _world->Remove(this);
    _world = nullptr;
}

void Collider2D::Rebuild() {
    if (!_world) return;
    ReleaseShapes();
    CreateShapes();
}

// Expects no shapes from an earlier call; Rebuild releases them first. The nearest Rigidbody2D
// decides even while it has no body: the search goes no further up and no static body is made in
// its place.
void Collider2D::CreateShapes() {
    if (!_world || !_s.enabled || Owner().IsDestroyed() || !Owner().ActiveInHierarchy()) return;
    Rigidbody2D* rb = nullptr;
    for (GameObject* o = &Owner(); o && !rb; o = o->Parent()) rb = o->GetComponent<Rigidbody2D>();
    b2Body* body = nullptr;
    const Transform* frame = nullptr;
    if (rb) {
        // A body that is not made yet (or is gone) takes this collider in when it is made.
        if (rb->_world != _world || !rb->_body) return;
        body = rb->_body;
        frame = &rb->Owner().GetTransform();
    } else {
        const Transform& t = Owner().GetTransform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t.Position());
        def.angle = t.Rotation() * kDegToRad;
        _ownBody = _world->Raw().CreateBody(&def);
        _world->NoteStandaloneChanged();
        body = _ownBody;
        frame = &t;
    }
    Builder builder(*this, body, *frame);
    BuildShapes(builder);
    // The collider joins the body's list even if every shape was rejected, so ReleaseShapes can
    // undo it the same way.
    if (rb) {
        _attached = rb;
        rb->_colliders.push_back(this);
        rb->ShapesChanged();
    }
}

void Collider2D::ReleaseShapes() {
    if (!_world) return;
    if (_ownBody) {
        // DestroyBody frees the fixtures along with the body, so the pointers are dropped first
        // and not destroyed one by one.
        _fixtures.clear();
        b2Body* body = std::exchange(_ownBody, nullptr);
        _world->NoteStandaloneChanged();
        _world->Raw().DestroyBody(body);
    } else if (_attached) {
        Rigidbody2D* rb = std::exchange(_attached, nullptr);
        // DestroyFixture can call the contact listener for contacts that end. The loop therefore
        // walks a local list, and the collider already counts as having no shapes.
        std::vector<b2Fixture*> fixtures = std::move(_fixtures);
        _fixtures.clear();
        // No body means its fixtures went with it, and only the bookkeeping is left to do.
        if (rb->_body)
            for (b2Fixture* f : fixtures) rb->_body->DestroyFixture(f);
        std::erase(rb->_colliders, this);
        rb->ShapesChanged();
    }
    _fixtures.clear();
}

// Only forgets pointers and destroys nothing in Box2D. With _world null, a later Rebuild or
// OnDestroy does nothing.
void Collider2D::DetachFromWorld() {
    _fixtures.clear();
    _attached = nullptr;
    _ownBody = nullptr;
    _world = nullptr;
}

void Collider2D::ForgetFixture(b2Fixture* f) { std::erase(_fixtures, f); }

// Keeps _world, unlike DetachFromWorld, so a later Rebuild can find a body again.
void Collider2D::ForgetBody() {
    _fixtures.clear();
    _attached = nullptr;
}

// Only for a collider with its own static body; _ownBody is used unchecked.
void Collider2D::FollowTransform() {
    const Transform& t = Owner().GetTransform();
    const b2Vec2 p = ToB2(t.Position());
    const float a = t.Rotation() * kDegToRad;
    // Exact comparison works because the body keeps the very values it was given; an object at
    // rest thus never wakes the bodies lying on it.
    if (p == _ownBody->GetPosition() && a == _ownBody->GetAngle()) return;
    _ownBody->SetTransform(p, a);
    b2c::WakeTouching(_ownBody);
}

void Collider2D::SetOffset(Vec2 offset) {
    _s.offset = offset;
    _s = Sanitized(_s);
    Rebuild();
}

void Collider2D::SetTrigger(bool trigger) {
    if (_s.isTrigger == trigger) return;
    _s.isTrigger = trigger;
    Rebuild();
}

void Collider2D::SetEnabled(bool enabled) {
    if (_s.enabled == enabled) return;
    _s.enabled = enabled;
    Rebuild();
}

// Box2D doesn't recompute a body's mass when a fixture's density changes, so the attached body has
// to be told. A static body of the collider's own has no mass to update.
void Collider2D::SetDensity(float density) {
    _s.density = std::max(0.0f, Finite(density, 1.0f));
    for (b2Fixture* f : _fixtures) f->SetDensity(_s.density);
    if (_attached) _attached->ShapesChanged();
}

void Collider2D::SetFriction(float friction) {
    _s.friction = std::max(0.0f, Finite(friction, 0.4f));
    for (b2Fixture* f : _fixtures) f->SetFriction(_s.friction);
}

void Collider2D::SetRestitution(float restitution) {
    _s.restitution = std::max(0.0f, Finite(restitution, 0.0f));
    for (b2Fixture* f : _fixtures) f->SetRestitution(_s.restitution);
}

void Collider2D::SetFilter(uint16_t category, uint16_t mask, int16_t group) {
    _s.category = category;
    _s.mask = mask;
    _s.group = group;
    ApplyFilter();
}

// Changes the fixtures in place; Box2D then filters their existing contacts again, so no rebuild
// is needed.
void Collider2D::ApplyFilter() {
    b2Filter filter;
    filter.categoryBits = _s.category;
    filter.maskBits = _s.mask;
    filter.groupIndex = _s.group;
    for (b2Fixture* f : _fixtures) f->SetFilterData(filter);
}

bool Collider2D::OverlapsPoint(Vec2 world) const {
    for (b2Fixture* f : _fixtures)
        if (f->TestPoint(ToB2(world))) return true;
    return false;
}

// ---- shapes ----

BoxCollider2D::BoxCollider2D(Vec2 size, const ColliderSettings& s) : Collider2D(s), _size(size) {}

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    Rebuild();
}

// Signs don't matter: {-2, 1} builds the same box as {2, 1}.
void BoxCollider2D::BuildShapes(Shapes& out) const {
    out.Box({0, 0}, {std::max(std::abs(_size.x), kMinSize), std::max(std::abs(_size.y), kMinSize)});
}

CircleCollider2D::CircleCollider2D(float radius, const ColliderSettings& s) : Collider2D(s), _radius(radius) {}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    Rebuild();
}

void CircleCollider2D::BuildShapes(Shapes& out) const { out.Circle({0, 0}, _radius); }

CapsuleCollider2D::CapsuleCollider2D(Vec2 size, CapsuleDirection dir, const ColliderSettings& s)
    : Collider2D(s), _size(size), _dir(dir) {}

void CapsuleCollider2D::SetSize(Vec2 size, CapsuleDirection dir) {
    _size = size;
    _dir = dir;
    Rebuild();
}

// Vertical {1, 3} gives r = 0.5 and half = 1.5 - 0.5 = 1: circles at (0, 1) and (0, -1) with a 1
// by 2 box between them. {1, 1} gives half = 0, and a size shorter than it is wide a negative
// half; both become a single circle as wide as the capsule.
void CapsuleCollider2D::BuildShapes(Shapes& out) const {
    const bool vertical = _dir == CapsuleDirection::Vertical;
    const float across = std::max(std::abs(vertical ? _size.x : _size.y), kMinSize);
    const float along = std::abs(vertical ? _size.y : _size.x);
    const float r = across * 0.5f;
    const float half = along * 0.5f - r;  // centre to cap centre
    if (half < kMinSize * 0.5f) {
        out.Circle({0, 0}, r);
        return;
    }
    const Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
    out.Circle(axis, r);
    out.Circle(-axis, r);
    out.Box({0, 0}, vertical ? Vec2{across, 2 * half} : Vec2{2 * half, across});
}

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, const ColliderSettings& s)
    : Collider2D(s), _points(std::move(points)) {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    Rebuild();
}

void PolygonCollider2D::BuildShapes(Shapes& out) const { out.Polygon(_points); }

}  // namespace engine
