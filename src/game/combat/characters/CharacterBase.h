#pragma once
// The body shared by the player's fighters and the enemies: a skeleton of sprites with
// named attachment points, an animator, hit markers on its colliders and a root rigid
// body. At death it turns into a falling ragdoll held together by the bones' hinges
// (Ragdoll.h); a restore stands it up again.
//
// Alive, every body of the character is kinematic and follows the animated bones, and
// every collider is a trigger: weapons only report hits. ExecuteDestroy and
// SetVelocityOnDestroy make the bodies dynamic and solid; Ressurection makes them
// kinematic triggers again.
//
// "The character's own" bodies and colliders are those on its object and on its bones.
// Objects hung on the bones (a carried shield, weapons stuck in the body) keep their
// own physics: they stay where they are stuck as the body falls, and they come back
// to their pools in CompleteDestroy.
//
// Template (last, after "Skeleton", "Animator", "Ragdoll" and "CharacterDress"):
//   { "type": "CharacterBase", "bow": "characters/HeldBow" }
// "bow": template of the bow shown while a bow is held, hung on the skeleton's
// "BowPoint" (default "characters/HeldBow"; "" for none).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/combat/ObjectSource.h"
#include "game/economy/ArmorSetName.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Skeleton;
class Transform;
}  // namespace engine
class CharacterDress;
class ColliderData;
class Ragdoll;

class CharacterBase : public engine::Component {
public:
    // What SetVelocityOnDestroy gives the falling body.
    static constexpr float RAGDOLL_MASS = 10.0f;
    static constexpr float RAGDOLL_HEAVY_BONE_MASS = 25.0f;  // the far thigh, "bone_12"
    static constexpr float RAGDOLL_ANGULAR_DRAG = 100.0f;
    static constexpr float ROOT_VELOCITY_MULTIPLIER = 0.9f;
    static constexpr float LEG_VELOCITY_MULTIPLIER = 0.4f;  // + for bone_12, - for bone_7
    // The limbs ease from where they fell into the animated pose when revived.
    static constexpr float STAND_UP_BLEND = 0.25f;

    int ID = 0;
    engine::Animator* CurrentAnimator = nullptr;
    CharacterDress* Dress = nullptr;
    ColliderData* HeadColliderData = nullptr;
    engine::GameObject* BowObject = nullptr;
    engine::Transform* BodyPoint = nullptr;
    engine::Transform* ShieldPoint = nullptr;
    engine::Transform* HelmetPoint = nullptr;
    engine::Transform* TwoHandPoint = nullptr;
    engine::Transform* OneHandPoint = nullptr;
    engine::Transform* ArrowPoint = nullptr;
    engine::Transform* HealthBarPoint = nullptr;
    engine::Transform* SniperIconPoint = nullptr;

    std::string BowTemplate = "characters/HeldBow";
    // The size the fighter was built at (the template's scale times any per-enemy
    // factor); effects that grow the body return it to this, not to 1.
    engine::Vec2 BodyScale{1.0f, 1.0f};

    // Start: finds its parts and makes the root body kinematic.
    void OnAttach() override;
    // Finds skeleton, animator, dress, ragdoll, head marker and points (again).
    void Bind();

    // ID = id; every hit marker below the character gets the id and the side.
    void SetIDAndSource(int id, ObjectSource source);

    virtual void Attack();
    // Death: the animator stops and the character's colliders become solid.
    virtual void ExecuteDestroy();
    // Final removal: thrown objects stuck in the body go back to their pools, then the
    // character's object is destroyed.
    virtual void CompleteDestroy();
    virtual void Play_1H_Throw();
    virtual void Play_2H_Throw();
    virtual void Play_2H_BOW_Throw();
    virtual void Play_MAGIC_Throw();
    virtual void Play_1H_Swing();
    virtual void Play_walk_1H_MELEE();
    virtual void Play_walk_shielded();
    virtual void Play_1H_MELLEE_ATTACK();
    virtual void Play_Idle();

    // Every body of the character becomes dynamic (mass 10, angular drag 100); the far
    // thigh weighs 25 and flies with 0.4 v, the near thigh with -0.4 v, the root with 0.9 v.
    void SetVelocityOnDestroy(engine::Vec2 v);
    // Revival: kinematic again (root velocity 0; the bones mass 0, angular drag 0,
    // velocity 0), trigger colliders, standing upright at position, animator running.
    void Ressurection(engine::Vec2 position);

    // Hangs the shield on the far fist (its grip in the fist).
    void SetShield(engine::Transform* shield);
    // With a set the head wears it and the head marker says Helmet; without, the
    // default head and Head.
    void SetHelmet(std::optional<ArmorSetName> set);
    void SetPosition(engine::Vec2 position);

    // Faces left (enemies) or right: the skeleton, the shapes and the hinge limits turn.
    void SetMirrored(bool mirrored);
    bool Mirrored() const;

    engine::Rigidbody2D* RootBody() const { return _rigidbody; }
    engine::Skeleton* GetSkeleton() const { return _skeleton; }
    Ragdoll* GetRagdoll() const { return _ragdoll; }
    // The character's own bodies (root first) and colliders.
    std::vector<engine::Rigidbody2D*> OwnBodies() const;
    std::vector<engine::Collider2D*> OwnColliders() const;
    // Between ExecuteDestroy and Ressurection.
    bool IsFallen() const { return _fallen; }

    // Reads the template fields of a CharacterBase (or a class derived from it).
    static bool ReadTemplate(CharacterBase& character, const nlohmann::json& data, const std::string& file);

protected:
    engine::Rigidbody2D* _rigidbody = nullptr;

private:
    void MakeBow();
    engine::Transform* Point(const char* name) const;

    engine::Skeleton* _skeleton = nullptr;
    Ragdoll* _ragdoll = nullptr;
    bool _fallen = false;
};

// Registers "ColliderData", "Ragdoll", "CharacterDress", "Shield", "CharacterBase" and
// the player fighter's "PlayerView".
void RegisterCharacterComponents();
