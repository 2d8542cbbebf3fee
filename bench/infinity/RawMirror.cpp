/*
 * Rebuilds a Box2D world inside a fresh one through Box2D's own getters and definitions. CopyFrom
 * first recreates the bodies with their fixtures and notes which copy stands for which original,
 * then uses those pairs to join the copies as the originals were joined. Contacts are not carried
 * over: they arise when the copy is stepped, which leaves the source untouched.
 */
#include "RawMirror.h"

#include <unordered_map>

namespace {

b2Body* CopyBody(b2World& into, const b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.linearDamping = body.GetLinearDamping();
    def.angularDamping = body.GetAngularDamping();
    def.allowSleep = body.IsSleepingAllowed();
    def.awake = body.IsAwake();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    def.enabled = body.IsEnabled();
    def.gravityScale = body.GetGravityScale();
    b2Body* copy = into.CreateBody(&def);
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fd;
        // CreateFixture clones the shape, so the copy no longer depends on the source's shape once
        // the call returns.
        fd.shape = f->GetShape();
        fd.density = f->GetDensity();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.restitutionThreshold = f->GetRestitutionThreshold();
        fd.isSensor = f->IsSensor();
        fd.filter = f->GetFilterData();
        copy->CreateFixture(&fd);
    }
    // Has to follow the fixtures, since adding one with a density works the mass out again from
    // the shapes. A body set to 8 whose shapes come to 2 would otherwise weigh 2 in the copy.
    if (body.GetType() == b2_dynamicBody) {
        b2MassData mass;
        body.GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    return copy;
}

// The two kinds the engine makes (hinges and fixed joints); others are left out.
void CopyJoint(b2World& into, b2Joint& joint, b2Body* a, b2Body* b) {
    if (joint.GetType() == e_revoluteJoint) {
        auto& j = static_cast<b2RevoluteJoint&>(joint);
        b2RevoluteJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        // Anchors and reference angle are taken as stored, not worked out from the present poses,
        // so a joint that is slightly off at this moment is equally off in the copy.
        def.localAnchorA = j.GetLocalAnchorA();
        def.localAnchorB = j.GetLocalAnchorB();
        def.referenceAngle = j.GetReferenceAngle();
        def.enableLimit = j.IsLimitEnabled();
        def.lowerAngle = j.GetLowerLimit();
        def.upperAngle = j.GetUpperLimit();
        def.enableMotor = j.IsMotorEnabled();
        def.motorSpeed = j.GetMotorSpeed();
        def.maxMotorTorque = j.GetMaxMotorTorque();
        def.collideConnected = j.GetCollideConnected();
        into.CreateJoint(&def);
    } else if (joint.GetType() == e_weldJoint) {
        auto& j = static_cast<b2WeldJoint&>(joint);
        b2WeldJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = j.GetLocalAnchorA();
        def.localAnchorB = j.GetLocalAnchorB();
        def.referenceAngle = j.GetReferenceAngle();
        def.stiffness = j.GetStiffness();
        def.damping = j.GetDamping();
        def.collideConnected = j.GetCollideConnected();
        into.CreateJoint(&def);
    }
}

}  // namespace

void RawMirror::CopyFrom(b2World& source) {
    _world = std::make_unique<b2World>(source.GetGravity());
    // Set while the world is still empty: turning sleep off wakes the bodies already there, which
    // would lose their copied state.
    _world->SetAllowSleeping(source.GetAllowSleeping());
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) copies[body] = CopyBody(*_world, *body);
    for (b2Joint* joint = source.GetJointList(); joint; joint = joint->GetNext())
        CopyJoint(*_world, *joint, copies[joint->GetBodyA()], copies[joint->GetBodyB()]);
}

// Does nothing before the first CopyFrom.
void RawMirror::Step(float seconds, int velocityIterations, int positionIterations) {
    if (_world) _world->Step(seconds, velocityIterations, positionIterations);
}
