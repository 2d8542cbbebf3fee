/*
 * Runs a fighter's body from its template to its removal: it finds the parts, hangs bow, shield
 * and helmet on them, plays the animations and turns the body into a ragdoll and back. OnAttach
 * binds the parts first, since nearly everything else works through the pointers Bind stores and
 * skips what is missing. While the fighter stands, its bodies are kinematic and the animator poses
 * it. A fall takes ExecuteDestroy and SetVelocityOnDestroy; after that either Ressurection
 * restores the standing state or CompleteDestroy hands back stuck weapons and removes the object.
 */
#include "game/combat/characters/CharacterBase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/characters/Ragdoll.h"
#include "game/combat/ColliderData.h"
#include "game/combat/hits/Shield.h"
#include "game/combat/IPoolReturnable.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/spells/SpellView.h"

#include <functional>

namespace {

// The two bones that SetVelocityOnDestroy pushes in opposite directions; the far one also gets a
// mass of its own.
constexpr const char* kFarThigh = "bone_12";
constexpr const char* kNearThigh = "bone_7";

// Visits obj itself first, then everything below it. The callback must not add, remove or move
// children during the walk.
void ForSubtree(engine::GameObject& obj, const std::function<void(engine::GameObject&)>& fn) {
    fn(obj);
    for (const auto& c : obj.Children()) ForSubtree(*c, fn);
}

// An object counts as below itself; a null obj gives false.
bool IsBelow(const engine::GameObject* obj, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = obj; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace

void CharacterBase::OnAttach() {
    BodyScale = Owner().GetTransform().localScale;
    Bind();
    if (_rigidbody) _rigidbody->SetType(engine::BodyType::Kinematic);
    // Hinges count their angles from the pose they are made in: make them now, in the
    // rest pose the limits are authored for, before any animation has moved a bone.
    if (auto* world = engine::PhysicsWorld::Of(Owner().GetScene())) world->ConnectPendingJoints();
}

// Can run again: the lookups are simply repeated and an existing bow is kept. A part the template
// lacks stays null, and the methods using it check for that.
void CharacterBase::Bind() {
    _rigidbody = Owner().GetComponent<engine::Rigidbody2D>();
    _skeleton = Owner().GetComponentInChildren<engine::Skeleton>();
    _ragdoll = Owner().GetComponentInChildren<Ragdoll>();
    CurrentAnimator = Owner().GetComponentInChildren<engine::Animator>();
    Dress = Owner().GetComponentInChildren<CharacterDress>();
    // Cleared first, so that a skeleton without a "head" bone, or a head without a marker, leaves
    // no pointer from an earlier call.
    HeadColliderData = nullptr;
    if (_skeleton)
        if (engine::GameObject* head = _skeleton->Bone("head")) HeadColliderData = head->GetComponent<ColliderData>();
    BodyPoint = Point("BodyPoint");
    ShieldPoint = Point("ShieldPoint");
    HelmetPoint = Point("HelmetPoint");
    TwoHandPoint = Point("TwoHandPoint");
    OneHandPoint = Point("OneHandPoint");
    ArrowPoint = Point("ArrowPoint");
    HealthBarPoint = Point("HealthBarPoint");
    SniperIconPoint = Point("SniperIconPoint");
    if (!BowObject) MakeBow();
}

// Gives null without a skeleton or when the skeleton has no point of that name, so callers must
// check the stored points before use.
engine::Transform* CharacterBase::Point(const char* name) const {
    engine::GameObject* p = _skeleton ? _skeleton->AttachmentPoint(name) : nullptr;
    return p ? &p->GetTransform() : nullptr;
}

// Needs _skeleton, so it comes after the lookups in Bind. Without a template name, a skeleton or a
// "BowPoint" the fighter simply has no bow and BowObject stays null.
void CharacterBase::MakeBow() {
    if (BowTemplate.empty() || !_skeleton) return;
    engine::GameObject* point = _skeleton->AttachmentPoint("BowPoint");
    if (!point) return;
    BowObject = engine::PrefabLibrary::Instantiate(*Owner().GetScene(), BowTemplate, {}, 0.0f, point);
    if (!BowObject) return;
    engine::Transform& t = BowObject->GetTransform();
    t.localPosition = {};
    t.localRotation = 0.0f;
    // A skeleton that already faces left mirrors only what hung on it then.
    if (_skeleton->Mirrored())
        ForSubtree(*BowObject, [](engine::GameObject& o) {
            // A part at x 0.3 turned by 20 goes to x -0.3 and -20. The bow's root was just set to
            // zero, so for it only the sprite flip makes a difference.
            o.GetTransform().localPosition.x = -o.GetTransform().localPosition.x;
            o.GetTransform().localRotation = -o.GetTransform().localRotation;
            for (const auto& c : o.Components())
                if (auto* s = dynamic_cast<engine::SpriteRenderer*>(c.get())) s->flipX = !s->flipX;
        });
    BowObject->SetActive(false);
}

// Takes the root's body and those on the bones, not the whole subtree, so that the fall and the
// revival leave alone whatever merely hangs on a bone, such as a shield or a stuck weapon.
std::vector<engine::Rigidbody2D*> CharacterBase::OwnBodies() const {
    std::vector<engine::Rigidbody2D*> out;
    if (_rigidbody) out.push_back(_rigidbody);
    if (_skeleton)
        for (size_t i = 0; i < _skeleton->BoneCount(); ++i)
            if (engine::GameObject* bone = _skeleton->Bone(i))
                if (auto* rb = bone->GetComponent<engine::Rigidbody2D>()) out.push_back(rb);
    return out;
}

// Covers the same objects as OwnBodies, but takes every collider on each of them, as one object
// may carry several.
std::vector<engine::Collider2D*> CharacterBase::OwnColliders() const {
    std::vector<engine::Collider2D*> out;
    auto collect = [&out](const engine::GameObject& o) {
        for (const auto& c : o.Components())
            if (auto* col = dynamic_cast<engine::Collider2D*>(c.get())) out.push_back(col);
    };
    collect(Owner());
    if (_skeleton)
        for (size_t i = 0; i < _skeleton->BoneCount(); ++i)
            if (engine::GameObject* bone = _skeleton->Bone(i)) collect(*bone);
    return out;
}

// Writes only to the markers present at the time of the call; one hung on the fighter later keeps
// its own id and side until this is called again.
void CharacterBase::SetIDAndSource(int id, ObjectSource source) {
    ID = id;
    std::vector<ColliderData*> markers;
    Owner().GetComponentsInChildren(markers);
    for (ColliderData* m : markers) {
        m->ID = id;
        m->Source = source;
    }
}

void CharacterBase::Attack() {}

// First half of the fall. The animator stops, or it would go on posing the bones against the
// physics, and the colliders turn from triggers into solid shapes that can come to rest on
// something. The bodies stay kinematic until SetVelocityOnDestroy.
void CharacterBase::ExecuteDestroy() {
    _fallen = true;
    if (CurrentAnimator) CurrentAnimator->SetEnabled(false);
    for (engine::Collider2D* c : OwnColliders()) c->SetTrigger(false);
}

// Second half of the fall: hands the bodies to the physics and throws them. The thighs get
// opposite velocities, so the legs fly apart: were the leg multiplier 3, a v of (2, 1) would give
// the far thigh (6, 3) and the near one (-6, -3).
void CharacterBase::SetVelocityOnDestroy(engine::Vec2 v) {
    for (engine::Rigidbody2D* rb : OwnBodies()) {
        rb->SetType(engine::BodyType::Dynamic);
        rb->SetMass(RAGDOLL_MASS);
        rb->SetAngularDrag(RAGDOLL_ANGULAR_DRAG);
        rb->WakeUp();
    }
    if (_skeleton) {
        if (engine::GameObject* far = _skeleton->Bone(kFarThigh))
            if (auto* rb = far->GetComponent<engine::Rigidbody2D>()) {
                // Has to follow the loop above, which gives every body RAGDOLL_MASS and would
                // overwrite this one.
                rb->SetMass(RAGDOLL_HEAVY_BONE_MASS);
                rb->SetVelocity(v * LEG_VELOCITY_MULTIPLIER);
            }
        if (engine::GameObject* near = _skeleton->Bone(kNearThigh))
            if (auto* rb = near->GetComponent<engine::Rigidbody2D>()) rb->SetVelocity(v * -LEG_VELOCITY_MULTIPLIER);
    }
    if (_rigidbody) _rigidbody->SetVelocity(v * ROOT_VELOCITY_MULTIPLIER);
}

// Undoes both halves of the fall: the bodies become kinematic again and lose their speed, the
// colliders go back to triggers, and the animator takes over the bones at the end.
void CharacterBase::Ressurection(engine::Vec2 position) {
    _fallen = false;
    if (_rigidbody) {
        _rigidbody->SetType(engine::BodyType::Kinematic);
        _rigidbody->SetVelocity({});
        _rigidbody->SetAngularVelocity(0.0f);
    }
    for (engine::Rigidbody2D* rb : OwnBodies()) {
        // The root was stopped above; the reset of mass and drag below is for the bones alone.
        if (rb == _rigidbody) continue;
        rb->SetType(engine::BodyType::Kinematic);
        rb->SetMass(0.0f);
        rb->SetAngularDrag(0.0f);
        rb->SetVelocity({});
        rb->SetAngularVelocity(0.0f);
    }
    // A standing fighter's colliders only report contact and do not push; ExecuteDestroy had made
    // them solid.
    for (engine::Collider2D* c : OwnColliders()) c->SetTrigger(true);
    // The fall turned the whole body; it stands up straight where it is revived.
    Owner().GetTransform().SetRotation(0.0f);
    // Comes after the rotation, because SetPosition ends by syncing the physics body from the
    // transform.
    SetPosition(position);
    // Switched on last, with a blend, so the bones ease from the fallen pose into the animation
    // instead of jumping.
    if (CurrentAnimator) CurrentAnimator->SetEnabled(true, STAND_UP_BLEND);
}

// Works in two passes: the walk only collects the returnable objects, and they are returned and
// detached afterwards, since moving them during the walk would change the child lists being read.
void CharacterBase::CompleteDestroy() {
    std::vector<std::pair<engine::GameObject*, IPoolReturnable*>> stuck;
    ForSubtree(Owner(), [&stuck](engine::GameObject& o) {
        for (const auto& c : o.Components())
            if (auto* r = dynamic_cast<IPoolReturnable*>(c.get())) stuck.emplace_back(&o, r);
    });
    // Return may already have moved the object elsewhere, so its place is checked only after the
    // call; what is still below the fighter would be destroyed with it.
    for (auto& [obj, returnable] : stuck) {
        returnable->Return();
        // A pooled object must outlive the body it was stuck in.
        if (IsBelow(obj, Owner())) obj->SetParent(nullptr, true);
    }
    Owner().Destroy();
}

// Hangs an existing shield on the fighter's shield point; without a shield or a point nothing
// changes.
void CharacterBase::SetShield(engine::Transform* shield) {
    if (!shield || !ShieldPoint) return;
    engine::GameObject& s = shield->Owner();
    s.SetParent(&ShieldPoint->Owner(), false);
    // The grip sits in the fist.
    shield->localPosition = {};
    shield->localRotation = 0.0f;
    std::vector<engine::Collider2D*> colliders;
    s.GetComponentsInChildren(colliders);
    // Done after the new parent and the zeroed pose are in place, because the colliders' shapes
    // were built for where the shield hung before.
    for (engine::Collider2D* c : colliders) c->Rebuild();
}

// Look and hit marker change together. No set gives the Default head and a Head marker; passing
// ArmorSetName::Default gives the same look but a Helmet marker, since the marker depends on
// whether a set is given, not on which one.
void CharacterBase::SetHelmet(std::optional<ArmorSetName> set) {
    if (Dress) Dress->SetHead(set.value_or(ArmorSetName::Default));
    if (HeadColliderData) HeadColliderData->Type = set ? ColliderType::Helmet : ColliderType::Head;
}

// Moves the transform first and then copies it to the body; without the sync the physics would
// still hold the old place.
void CharacterBase::SetPosition(engine::Vec2 position) {
    Owner().GetTransform().SetPosition(position);
    if (_rigidbody) _rigidbody->SyncFromTransform();
}

void CharacterBase::SetMirrored(bool mirrored) {
    // The offsets below are negated, not computed from a side, so a repeated call for the same
    // side must stop here or it would flip them back.
    if (!_skeleton || _skeleton->Mirrored() == mirrored) return;
    _skeleton->SetMirrored(mirrored);
    if (_ragdoll) _ragdoll->SetMirrored(mirrored);
    // Covers the colliders on the root object only: an offset of (0.2, 1) becomes (-0.2, 1).
    for (const auto& c : Owner().Components())
        if (auto* col = dynamic_cast<engine::Collider2D*>(c.get())) col->SetOffset({-col->Offset().x, col->Offset().y});
}

bool CharacterBase::Mirrored() const { return _skeleton && _skeleton->Mirrored(); }

// Animations. The fighter controller's one-shot throws run while "State" holds their
// number (the caller sets it back to 0); walks and aiming hold while "State" / "Swing"
// say so, so those are set along with the state, or the controller would turn straight
// back to idle.
void CharacterBase::Play_1H_Throw() {
    if (CurrentAnimator) CurrentAnimator->SetInteger("State", 1);
}

void CharacterBase::Play_2H_Throw() {
    if (CurrentAnimator) CurrentAnimator->SetInteger("State", 2);
}

void CharacterBase::Play_MAGIC_Throw() {
    if (CurrentAnimator) CurrentAnimator->SetInteger("State", 3);
}

void CharacterBase::Play_2H_BOW_Throw() {
    if (CurrentAnimator) CurrentAnimator->SetInteger("State", 4);
}

void CharacterBase::Play_1H_Swing() {
    if (!CurrentAnimator) return;
    CurrentAnimator->SetInteger("State", 0);
    // Only a Swing of 0 is raised to 1; another value already set is kept.
    if (CurrentAnimator->GetInteger("Swing") == 0) CurrentAnimator->SetInteger("Swing", 1);
    CurrentAnimator->Play("1H_swing", 0.15f);
}

void CharacterBase::Play_walk_1H_MELEE() {
    if (!CurrentAnimator) return;
    CurrentAnimator->SetInteger("State", 5);
    CurrentAnimator->Play("walk_1H_MELEE", 0.15f);
}

void CharacterBase::Play_walk_shielded() {
    if (!CurrentAnimator) return;
    CurrentAnimator->SetInteger("State", 6);
    CurrentAnimator->Play("walk_shielded", 0.15f);
}

void CharacterBase::Play_1H_MELLEE_ATTACK() {
    if (!CurrentAnimator) return;
    // Out of the walk, which would otherwise take the strike straight back.
    CurrentAnimator->SetInteger("State", 0);
    CurrentAnimator->Play("attack_1H_MELEE", 0.08f);
}

void CharacterBase::Play_Idle() {
    if (!CurrentAnimator) return;
    CurrentAnimator->SetInteger("State", 0);
    // Cleared along with State, or an aim still marked in Swing would outlast the return to idle.
    CurrentAnimator->SetInteger("Swing", 0);
    CurrentAnimator->Play("idle", 0.2f);
}

// Applies a template entry to a fighter that may already carry a bow. A different name replaces
// that bow; the same name or none leaves it alone. If no skeleton is bound yet, MakeBow does
// nothing and a later Bind makes the bow from the stored name.
bool CharacterBase::ReadTemplate(CharacterBase& character, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "CharacterBase");
    // Read into a copy, so the current name is still there to compare with.
    std::string bow = character.BowTemplate;
    if (f.Opt("bow", bow) && bow != character.BowTemplate) {
        if (character.BowObject) {
            character.BowObject->SetActive(false);
            character.BowObject->Destroy();
            character.BowObject = nullptr;
        }
        // Stored before the call, because MakeBow takes the name from this member.
        character.BowTemplate = bow;
        character.MakeBow();
    }
    return f.Ok();
}

// Registers the fighter's component together with those of the parts it works with, so one call
// covers templates that combine them.
void RegisterCharacterComponents() {
    RegisterColliderDataComponent();
    RegisterRagdollComponent();
    RegisterCharacterDressComponent();
    RegisterShieldComponent();
    engine::PrefabLibrary::RegisterComponent("CharacterBase", [](engine::GameObject& obj, const nlohmann::json& data,
                                                                 const std::string& file) {
        return CharacterBase::ReadTemplate(*obj.AddComponent<CharacterBase>(), data, file);
    });
    RegisterPlayerViewComponent();
    RegisterSpellViewComponent();
}
