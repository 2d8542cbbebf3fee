/*
 * Builds and drives the small world that the character tests run in. The constructor registers the
 * template components, wires the platform to the fixture's own members, then gives the context
 * plain pointers to the platform, the time service and the armour, so these have to outlive it.
 * Tests spawn characters from templates and move time on through Frame, which feeds one clock
 * delta to physics and animation. Neither advances between frames, so a test that expects their
 * effect must run at least one. The helpers at the end read bodies and joints or switch settings
 * without advancing time.
 */
#include "CharacterWorld.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/EffectsComponents.h"
#include "game/core/TimeService.h"
#include "engine/physics/Joint2D.h"
#include "game/combat/characters/Ragdoll.h"
#include "game/economy/ArmorConfig.h"
#include "game/progress/GlobalDataManager.h"

#include <algorithm>

#include <cmath>

namespace characters_test {

void RegisterTemplateComponents() {
    // A fixture is built for each test, but the registrations last for the whole process, so only
    // the first call may get through.
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimationComponents();
    RegisterCharacterComponents();
    RegisterEffectsComponents();
}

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
    // Called once the list is complete, so that it sees all five entries.
    cfg->Load();
    return cfg;
}

}  // namespace

// A fixed UTC start keeps the tests independent of the machine's date and time zone.
CharacterWorld::CharacterWorld() : clockSource(engine::DateTime::FromCivil(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc)) {
    RegisterTemplateComponents();
    world = std::make_unique<engine::PhysicsWorld>(scene);
    // Tests compare transforms with body positions right after a step, which smoothing between
    // steps would blur.
    world->interpolate = false;
    platform.Scene = &scene;
    platform.Routines = &routines;
    platform.Clock = &clock;
    platform.ClockSource = &clockSource;
    time = scene.CreateObject("Main")->AddComponent<TimeService>(routines, clock, clockSource);
    time->Initialize();
    armor = TestArmor();
    ctx = std::make_unique<GlobalContext>();
    ctx->Platform = &platform;
    ctx->TimeService = time;
    ctx->ArmorConfig = armor.get();
}

// The context goes first because it points at the time service, which lives in the scene. The
// scene is cleared while the physics world still exists, and the world, built on that scene, goes
// last.
CharacterWorld::~CharacterWorld() {
    ctx.reset();
    scene.Clear();
    world.reset();
}

void CharacterWorld::Frame(double dt) {
    clock.Advance(dt);
    routines.Tick(clock);
    world->Step(float(clock.deltaTime));
    engine::AnimationSystem::Update(scene, float(clock.deltaTime));
    // Freed last, so an object destroyed during the frame stays valid for the steps before this.
    scene.FlushDestroyed();
}

void CharacterWorld::Run(double seconds, double dt) {
    // Rounds because the quotient may land just under a whole number: 0.3 s at 1/60 s is 18
    // frames, which truncation could turn into 17.
    const long n = std::lround(seconds / dt);
    for (long i = 0; i < n; ++i) Frame(dt);
}

engine::GameObject* CharacterWorld::Floor(float topY, float width) {
    engine::GameObject* o = scene.CreateObject("Floor");
    // The slab is 1 unit thick and centred on its position, so a top at -3 needs a centre at -3.5.
    o->GetTransform().localPosition = {0, topY - 0.5f};
    o->AddComponent<engine::BoxCollider2D>(engine::Vec2{width, 1.0f});
    return o;
}

// Null means either that the template gave no object or that its root has no CharacterBase, so
// callers check before use.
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

// Returns 0 as well when there is no ragdoll or no hinge is connected, so a small gap alone does
// not prove that the joints hold.
float CharacterWorld::WorstJointGap(const CharacterBase& c) {
    float gap = 0.0f;
    if (const Ragdoll* r = c.GetRagdoll())
        for (const auto& p : r->Parts())
            if (p.hinge && p.hinge->IsConnected()) gap = std::max(gap, (p.hinge->AnchorOnOwner() - p.hinge->AnchorOnConnected()).Length());
    return gap;
}

void CharacterWorld::SetHighGraphics(bool on) {
    // The manager is made on the first call and handed over to the context; later calls just
    // change the setting on the same one.
    if (!ctx->GlobalDataManager) {
        ctx->GlobalDataManager = ctx->Adopt(std::make_unique<GlobalDataManager>(*ctx));
    }
    ctx->GlobalDataManager->SettingsModel.SetIsHighGraphicsEnabled(on);
}

}  // namespace characters_test
