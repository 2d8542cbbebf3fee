/*
 * Builds the shared world in which the character tests run. The constructor hands a small armour
 * catalogue to bare game parts, starts the game with them and keeps pointers to its context and
 * time service, so a test body begins with a running game. A test then adds floors and characters
 * to the scene, steps time with Frame or Run, and reads bodies and hinges back through the static
 * helpers.
 */
#include "CharacterWorld.h"

#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/Ragdoll.h"
#include "game/economy/ArmorConfig.h"
#include "game/progress/GlobalDataManager.h"

#include <algorithm>

#include <cmath>

namespace characters_test {

namespace {

// The helmets of the shipped sets, with the loose-helmet templates of the game's data,
// plus pieces that have none.
std::unique_ptr<ArmorConfig> TestArmor() {
    auto cfg = std::make_unique<ArmorConfig>();
    auto add = [&](ArmorName name, ArmorType type, std::string effect) {
        ArmorData d;
        d.ArmorName = name;
        d.Type = type;
        d.DestroyEffect = std::move(effect);
        cfg->ArmorDatas.push_back(d);
    };
    add(ArmorName::HELMET_ADIK, ArmorType::Helmet, "effects/LooseHelmet_adik");
    add(ArmorName::HELMET_KNIGHT, ArmorType::Helmet, "effects/LooseHelmet_knight");
    add(ArmorName::HELMET_SQUID_GUARD, ArmorType::Helmet, "effects/LooseHelmet_squid_guard");
    add(ArmorName::HELMET_BIKER, ArmorType::Helmet, "");                 // a helmet without a loose one
    add(ArmorName::BODY_KNIGHT, ArmorType::Body, "effects/LooseHelmet_knight");  // not a helmet
    cfg->Load();
    return cfg;
}

}  // namespace

CharacterWorld::CharacterWorld() {
    GameParts parts = test_support::Bare();
    // The catalogue has to be in place before Start, which takes the parts by move.
    parts.StartUp.Configs.Give(TestArmor());
    game.Start(std::move(parts));
    ctx = &game.Ctx();
    time = ctx->TimeService;
}

void CharacterWorld::Run(double seconds, double dt) {
    // Rounds to the nearest frame count, because a quotient such as 0.5 / 0.05 may land just below
    // 10 and truncation would lose a frame. The default step turns 1.1 seconds into 66 frames.
    const long n = std::lround(seconds / dt);
    for (long i = 0; i < n; ++i) Frame(dt);
}

engine::GameObject* CharacterWorld::Floor(float topY, float width) {
    engine::GameObject* o = scene.CreateObject("Floor");
    // The box is one unit high around the object's position, so the centre goes half a unit below
    // the wanted top: topY 0 spans -1 to 0.
    o->GetTransform().localPosition = {0, topY - 0.5f};
    o->AddComponent<engine::BoxCollider2D>(engine::Vec2{width, 1.0f});
    return o;
}

CharacterBase* CharacterWorld::Spawn(const std::string& templateName, engine::Vec2 at) {
    engine::GameObject* obj = engine::PrefabLibrary::Instantiate(scene, templateName, at);
    if (!obj) return nullptr;
    return obj->GetComponent<CharacterBase>();
}

engine::Rigidbody2D* CharacterWorld::BodyOf(CharacterBase& c, const std::string& bone) {
    if (bone.empty()) return c.RootBody();
    engine::GameObject* b = c.GetSkeleton() ? c.GetSkeleton()->Bone(bone) : nullptr;
    return b ? b->GetComponent<engine::Rigidbody2D>() : nullptr;
}

float CharacterWorld::WorstJointGap(const CharacterBase& c) {
    // Stays 0 for a character with no ragdoll or no connected hinge, so a zero gap alone doesn't
    // prove that hinges exist.
    float gap = 0.0f;
    if (const Ragdoll* r = c.GetRagdoll())
        for (const auto& p : r->Parts())
            if (p.hinge && p.hinge->IsConnected()) gap = std::max(gap, (p.hinge->AnchorOnOwner() - p.hinge->AnchorOnConnected()).Length());
    return gap;
}

void CharacterWorld::SetHighGraphics(bool on) { ctx->GlobalDataManager->SettingsModel.SetIsHighGraphicsEnabled(on); }

}  // namespace characters_test
