// A battle's worth of characters and world-space effects on the headless software
// renderer (1560 x 720), with the shipped art and templates:
//   - 8 fighters (the player template and the three enemies, dressed in the armour
//     sets, animated; with "fallen" set, half of them are ragdolls falling);
//   - 60 world objects: 24 loose helmets in flight, 8 blood and 8 impact effects,
//     7 enemy health bars, 1 power bar, 4 sniper icons, 8 damage numbers.
// BM_CharacterFrame times a whole frame of this (ticks, physics, animators, effects,
// drawing); BM_DrawCharacters the drawing alone; BM_SpawnCharacter building one fighter
// from its template.
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/text/TextSystem.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/effects/PlayerPowerBar.h"
#include "game/combat/effects/PoolableParticle.h"
#include "game/combat/effects/PoolableWorldObject.h"
#include "game/combat/effects/StaticTooltipView.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/ArmorConfig.h"
#include "game/ui/StateMachine.h"
#include "support/TestGame.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Three helmets with loose-helmet templates in place of the shipped armour.
std::unique_ptr<ArmorConfig> BenchArmor() {
    auto armor = std::make_unique<ArmorConfig>();
    // These three names must stay in step with the kinds array in Battle, which asks the pool for
    // a helmet of exactly these names. An entry carries no more than a name, the helmet type and
    // the template to spawn.
    for (auto [name, effect] : {std::pair{ArmorName::HELMET_KNIGHT, "effects/LooseHelmet_knight"},
                                std::pair{ArmorName::HELMET_BIKER, "effects/LooseHelmet_biker"},
                                std::pair{ArmorName::HELMET_PUBG, "effects/LooseHelmet_pubg"}}) {
        ArmorData d;
        d.ArmorName = name;
        d.Type = ArmorType::Helmet;
        d.DestroyEffect = effect;
        armor->ArmorDatas.push_back(d);
    }
    // Load comes after the loop so that it works on the complete list.
    armor->Load();
    return armor;
}

GameParts BenchParts() {
    // Starts from the bare test parts and swaps in the bench's armour. Give receives the config as
    // a temporary unique_ptr, so nothing here keeps a handle on it.
    GameParts parts = test_support::Bare();
    parts.StartUp.Configs.Give(BenchArmor());
    return parts;
}

// The field of a battle on the started game (no mode entered): floor, fighters,
// effects; Frame() runs one game frame.
struct Battle {
    // The order of the members matters. scene, clock and camera are references into game, so game
    // has to be built before them and outlive them. texts is built on *renderer and therefore
    // follows it; destruction runs in reverse, so texts goes first, then the renderer, then the
    // game.
    test_support::TestGame game;
    engine::Scene& scene = game.scene;
    engine::FrameClock& clock = game.clock;
    engine::Camera& camera = game.camera;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateOffscreen(1560, 720);
    std::unique_ptr<engine::text::TextSystem> texts = std::make_unique<engine::text::TextSystem>(*renderer);
    // Both pools belong to the game. The pointers stay null until the constructor has started it
    // and can ask its UIMonoInstaller.
    WorldSpaceObjectsPool* objects = nullptr;
    WorldSpaceUIPool* ui = nullptr;
    // Kept in spawn order, and the index carries meaning: fighter 0 gets the power bar in place of
    // an enemy bar, odd ones get a sniper icon, and even ones fall when fallen is set.
    std::vector<CharacterBase*> fighters;
    std::vector<engine::GameObject*> hitPoints;

    // Builds the whole field before any timing starts. The game must be started first, because the
    // context and the pools are read from it, and the fighters must exist before the effects that
    // are placed at their body, helmet and bar points.
    explicit Battle(bool fallen) {
        game.Start(BenchParts());
        GlobalContext& ctx = game.Ctx();
        ctx.StateMachine->SetState(State::CampaignBattle);  // world UI shows in a battle
        objects = ctx.UIMonoInstaller->WorldSpaceObjectsPool;
        ui = ctx.UIMonoInstaller->WorldSpaceUIPool;
        camera.orthographicSize = 9.0f;
        camera.position = {0.0f, 6.0f};
        renderer->FitCamera(camera);

        engine::GameObject* floor = scene.CreateObject("Floor");
        // A box 1 unit high centred at y -0.5 has its top at y 0, the height at which the fighters
        // are placed.
        floor->GetTransform().localPosition = {0.0f, -0.5f};
        floor->AddComponent<engine::BoxCollider2D>(Vec2{60.0f, 1.0f});
        const char* templates[] = {"characters/Player", "characters/EnemyGrunt", "characters/EnemyBrute",
                                   "characters/EnemyBoss"};
        const ArmorSetName sets[] = {ArmorSetName::Knight, ArmorSetName::Military, ArmorSetName::Pubg, ArmorSetName::Biker,
                                     ArmorSetName::Adik,   ArmorSetName::Squid,    ArmorSetName::squid_guard,
                                     ArmorSetName::Default};
        // Four templates over eight fighters use each one twice, while each fighter wears its own
        // set. They stand 4 units apart from x -14 to 14. Fighters 1, 4 and 7 walk (i % 3 == 1).
        // For example, i = 5 is a second EnemyGrunt at x 6, in the Squid set and not walking.
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* obj =
                engine::PrefabLibrary::Instantiate(scene, templates[i % 4], {-14.0f + 4.0f * float(i), 0.0f});
            CharacterBase* c = obj->GetComponent<CharacterBase>();
            c->Dress->SetBody(sets[i]);
            c->Dress->SetLegs(sets[i]);
            c->Dress->SetBoots(sets[i]);
            if (i % 3 == 1) c->Play_walk_1H_MELEE();
            fighters.push_back(c);
        }
        Frame();  // hinges made, animators started
        if (fallen)
            for (int i = 0; i < 8; i += 2) {
                // Fighters 0, 2, 4 and 6 fall, which are both Players and both EnemyBrutes; the
                // other four stay up. The velocity is given after the destroy call.
                fighters[i]->ExecuteDestroy();
                fighters[i]->SetVelocityOnDestroy({-10.0f, -6.0f});
            }

        // Spreads the helmets so that they do not start in one spot: eight of each kind, x from
        // -15 to 14.9, y from 4 to 7, sideways speed from -2 to 2. For i = 23 that gives x 14.9, y
        // 7 and a velocity of (1, 6).
        for (int i = 0; i < 24; ++i) {  // loose helmets in flight
            static const ArmorName kinds[] = {ArmorName::HELMET_KNIGHT, ArmorName::HELMET_BIKER, ArmorName::HELMET_PUBG};
            PoolableWorldObject* h = objects->GetHelmet(kinds[i % 3]);
            h->SetPosition({-15.0f + 1.3f * float(i), 4.0f + float(i % 4)}, i % 2 == 0);
            h->SetVelocity(float(i % 5) - 2.0f, 6.0f);
        }
        // The blood effect is handed the body point itself, while the bars and damage numbers get
        // a position read once here.
        for (CharacterBase* c : fighters) {
            objects->GetBloodParticle(c->BodyPoint, true);
            if (c != fighters[0]) {
                EnemyHealthBar* bar = ui->GetEnemyBar();
                bar->SetPosition(c->HealthBarPoint->Position());
                bar->SetValue(0.6f);
            }
            ui->GetTooltip(c->HelmetPoint->Position() + Vec2{0.5f, 0.5f}, "<sprite index=9>24");
        }
        for (CharacterBase* c : fighters) objects->GetHitParticle(c->HelmetPoint, true);
        PlayerPowerBar* power = ui->GetPlayerBar();
        power->SetPosition(fighters[0]->HealthBarPoint->Position());
        power->SetValue(0.7f);
        // Starts at 1 and steps by 2, so fighters 1, 3, 5 and 7 get an icon: four in all.
        for (size_t i = 1; i < fighters.size(); i += 2) ui->GetSniperIcon()->SetPosition(fighters[i]->SniperIconPoint->Position());
        Draw();  // warm the sprite cache and the text runs
    }

    // Stops the game in the destructor's body, while the renderer, the texts and the scene are all
    // still alive; the members are destroyed after it.
    ~Battle() { game.Stop(); }

    void Frame(double dt = 1.0 / 60.0) {
        game.Frame(dt);
        // Runs after the game's frame and takes its step from the clock, not from dt.
        engine::Renderer::Update(scene, float(clock.deltaTime));
    }

    // Does not advance the game, so it can be repeated on an unchanged scene; BM_DrawCharacters
    // relies on this.
    void Draw() {
        renderer->Clear({132, 196, 236, 255});
        renderer->DrawScene(scene, camera);
    }
};

void BM_CharacterFrame(benchmark::State& state) {
    Battle battle(state.range(0) != 0);
    // Counted before the loop, so the figure describes the field as it was set up, not what the
    // replays below add.
    state.counters["objects"] = double(battle.objects->UsedHelmets().size() + battle.objects->BloodParticles.size() +
                                       battle.objects->HitParticles.size() + battle.ui->EnemyBarsPool.size() +
                                       battle.ui->PlayerBarsPool.size() + battle.ui->SniperIconPool.size() +
                                       battle.ui->TooltipsPool.size());
    // The blood replay in this loop comes every 90 frames, 1.5 s at the default step. The timer is
    // not paused for it, so its cost is part of the measured time.
    for (auto _ : state) {
        battle.Frame();
        battle.Draw();
        benchmark::DoNotOptimize(battle.renderer->LastFrame().drawn);
        // Keep the effects running: replay them once they have played out.
        if (battle.clock.frameCount % 90 == 0)
            for (CharacterBase* c : battle.fighters) battle.objects->GetBloodParticle(c->BodyPoint, true);
    }
    // These describe the last frame drawn, not an average over the run.
    state.counters["drawn"] = battle.renderer->LastFrame().drawn;
    state.counters["culled"] = battle.renderer->LastFrame().culled;
    state.counters["bodies"] = battle.game.physics.BodyCount();
}
BENCHMARK(BM_CharacterFrame)->ArgNames({"fallen"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawCharacters(benchmark::State& state) {
    // All fighters are upright here. The loop never calls Frame, so every pass draws the same
    // moment, and the constructor's first draw keeps the warm-up out of the timing.
    Battle battle(false);
    for (auto _ : state) {
        battle.Draw();
        benchmark::DoNotOptimize(battle.renderer->LastFrame().drawn);
    }
    state.counters["drawn"] = battle.renderer->LastFrame().drawn;
}
BENCHMARK(BM_DrawCharacters)->Unit(benchmark::kMillisecond);

void BM_SpawnCharacter(benchmark::State& state) {
    // No TestGame is started here, so the game's components are registered by hand before the
    // first template is instantiated.
    RegisterGameComponents();
    engine::Scene scene;
    auto world = std::make_unique<engine::PhysicsWorld>(scene);
    for (auto _ : state) {
        engine::GameObject* obj = engine::PrefabLibrary::Instantiate(scene, "characters/EnemyBrute", {0.0f, 0.0f});
        benchmark::DoNotOptimize(obj->GetComponent<CharacterBase>());
        // The clean-up is left out of the timing. Destroying the fighter, stepping the physics and
        // flushing the scene on each pass keeps fighters from piling up, so a late spawn meets the
        // same scene as an early one.
        state.PauseTiming();
        obj->Destroy();
        world->Step(engine::PhysicsWorld::kDefaultStep);
        scene.FlushDestroyed();
        state.ResumeTiming();
    }
    // The physics world was built on the scene, so it is let go while the scene still exists.
    world.reset();
}
BENCHMARK(BM_SpawnCharacter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
