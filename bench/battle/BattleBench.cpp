// Real battles, played as the headless driver plays them: the bot at full skill, seed 7,
// a fixed 1/60 s step, the shipped data. Nothing is built by hand, so the field holds
// what a player's battle holds (the backdrop, the fighters' animated bones, the UI, the
// weapons stuck where they fell).
//
// Per frame (engine::App::LastFrameCost, engine::PhysicsWorld::B2SecondsLastCall):
//   update  the whole frame but its drawing: events, touches, the routines with the
//           game's ticks, the physics step with its contacts, the animators, the
//           effects, the end-of-frame frees
//   b2      the b2World::Step calls inside that update
//   own     the update without them: the game's and the engine's own work
//   draw    the scene and the UI on the software renderer, present (only when every
//           frame is drawn; a headless run draws only what something looks at)
// Counters: mean and p99 of each in microseconds, and update / b2 (mean over mean,
// p99 over p99). Targets (README): update <= 2x b2, update p99 <= 1 ms; an infinity
// battle's frame with the spears of 30 minutes stuck in the floor as cheap as without.
//
// BM_CampaignBattle/W/H/D  level 5 of the first world from the mode switch to the win,
//                          at W x H pixels, every frame drawn when D is 1
// BM_InfinityBattle/N      an infinity battle, undrawn, from the mode switch to the
//                          fighter's fall, with N spears already stuck in the floor: 0,
//                          or the 540 that 30 minutes of play left there (the
//                          bot's fighter falls in its first minute now that the mode has
//                          its rules). Making the planted spears reorders Box2D's inner
//                          lists, so the two battles are alike, not the same: compare the
//                          own_* counters, which leave the physics out)
// BM_InfinityLongBattle    a real 30-minute infinity battle, undrawn: the fighter's health
//                          is topped up before every frame (the benchmark's hand, not a
//                          rule of the game), so the bot plays on and the field fills with
//                          what stuck; minute 1 (m1_*) and minute 30 (m30_*) side by side,
//                          and the weapons stuck at the end
// Each case plays one battle. Run one case per process (--benchmark_filter) for the exact
// replay of a driver run: the game's generators that are seeded once per process go on
// from where an earlier case left them, so a later case plays a different battle.
#include "driver/Bot.h"
#include "driver/ModeCommand.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Game.h"
#include "game/combat/ThrowObjectName.h"
#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSeed.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

#include "../common/Stats.h"
#include "../support/KeepStanding.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint32_t kSeed = 7;
constexpr int kFramesPerSecond = 60;
// The main menu refuses a mode switch for 0.6 s after it opens.
constexpr int kMenuFrames = 60;
constexpr int kCampaignLevel = 4;  // the fifth level
constexpr int kCampaignMaxFrames = 120 * kFramesPerSecond;
constexpr int kInfinityMaxFrames = 120 * kFramesPerSecond;
constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
constexpr int kLongBattleMinutes = 30;

std::string FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("anvilarc_battle_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    return dir.string();
}

// One game from start-up, with the bot on the first fighter.
class Battle {
public:
    Battle(const std::string& name, int width, int height, bool drawEveryFrame) : _dir(FreshDir(name)) {
        driver::Options o;
        o.headless = true;
        o.drawEveryFrame = drawEveryFrame;
        o.dataDir = _dir;
        o.width = width;
        o.height = height;
        o.clock = "2027-01-01T10:00:00";
        o.seed = kSeed;
        SetFixedRandomSeed(o.seed);
        _started = _session.Start(o) == 0;
        if (_started) _bot = std::make_unique<driver::Bot>(_session, 1.0f, std::nullopt, kSeed);
    }
    ~Battle() {
        _bot.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    bool Started() const { return _started; }
    // Waits out the menu's guard, then asks for the mode as the script's `mode` line does.
    bool Enter(const std::string& modeLine) {
        for (int i = 0; i < kMenuFrames; ++i) Frame();
        driver::ParseResult parsed = driver::ParseScript(modeLine);
        if (parsed.error || parsed.commands.empty()) return false;
        return !driver::EnterMode(_session.Context(), parsed.commands.front());
    }
    void Frame() {
        _bot->BeforeFrame();
        _session.App().Frame();
    }
    GlobalContext& Context() { return _session.Context(); }
    State CurrentState() { return _session.Context().StateMachine->CurrentState; }
    engine::App& App() { return _session.App(); }
    engine::PhysicsWorld& Physics() { return _session.GetGame().Physics(); }

private:
    std::string _dir;
    driver::Session _session;
    std::unique_ptr<driver::Bot> _bot;
    bool _started = false;
};

using bench::Mean;
using bench::Percentile;

// The frames of one measured stretch.
struct FrameSamples {
    std::vector<double> update, b2, draw;

    void Add(Battle& battle) {
        update.push_back(battle.App().LastFrameCost().updateSeconds);
        b2.push_back(battle.Physics().B2SecondsLastCall());
        draw.push_back(battle.App().LastFrameCost().drawSeconds);
    }
    double UpdateSeconds() const {
        double s = 0.0;
        for (double x : update) s += x;
        return s;
    }
    void Report(benchmark::State& state, const std::string& prefix) const {
        const double us = 1e6;
        state.counters[prefix + "update_mean_us"] = Mean(update) * us;
        state.counters[prefix + "update_p99_us"] = Percentile(update, 0.99) * us;
        state.counters[prefix + "b2_mean_us"] = Mean(b2) * us;
        state.counters[prefix + "b2_p99_us"] = Percentile(b2, 0.99) * us;
        state.counters[prefix + "ratio_mean"] = Mean(update) / std::max(Mean(b2), 1e-12);
        state.counters[prefix + "ratio_p99"] = Percentile(update, 0.99) / std::max(Percentile(b2, 0.99), 1e-12);
        std::vector<double> own(update.size());
        for (size_t i = 0; i < update.size(); ++i) own[i] = update[i] - b2[i];
        state.counters[prefix + "own_mean_us"] = Mean(own) * us;
        state.counters[prefix + "own_p99_us"] = Percentile(own, 0.99) * us;
        state.counters[prefix + "draw_mean_us"] = Mean(draw) * us;
        state.counters[prefix + "draw_p99_us"] = Percentile(draw, 0.99) * us;
        state.counters[prefix + "frames"] = static_cast<double>(update.size());
    }
};

bool InCampaignBattle(State s) { return s == State::CampaignBattle; }

void BM_CampaignBattle(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    FrameSamples all;
    for (auto _ : state) {
        state.PauseTiming();
        Battle battle("campaign", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
        if (!battle.Started() || !battle.Enter("mode campaign " + std::to_string(kCampaignLevel))) {
            state.SkipWithError("the campaign battle did not start");
            break;
        }
        FrameSamples run;
        for (int i = 0; i < kCampaignMaxFrames; ++i) {
            battle.Frame();
            if (!InCampaignBattle(battle.CurrentState())) break;
            run.Add(battle);
        }
        state.ResumeTiming();
        state.SetIterationTime(run.UpdateSeconds());
        for (size_t i = 0; i < run.update.size(); ++i) {
            all.update.push_back(run.update[i]);
            all.b2.push_back(run.b2[i]);
            all.draw.push_back(run.draw[i]);
        }
    }
    all.Report(state, "");
}
BENCHMARK(BM_CampaignBattle)
    ->Args({1560, 720, 0})
    ->Args({1560, 720, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// What a long infinity battle leaves behind: the spears that stuck in the floor (some
// 540 after 30 minutes of the bot's play, counted before the mode had its own rules).
// They are stuck the way a thrown one sticks, by the hit resolution, into the floor's
// marker of the enemies' side, spread over the field.
bool PlantStuckSpears(Battle& battle, int count) {
    if (count == 0) return true;
    GlobalContext& ctx = battle.Context();
    Player* player = ctx.PlayerManager->PlayerOne.get();
    ActiveThrowObjectsController* hits =
        player && player->ThrowObjectsManager ? ActiveThrowObjectsController::Of(*player->ThrowObjectsManager) : nullptr;
    engine::GameObject* floor = nullptr;
    battle.App().GetScene().ForEach([&](engine::GameObject& o) {
        if (!floor && o.Name() == "FloorEnemy") floor = &o;
    });
    if (!hits || !floor) return false;
    for (int i = 0; i < count; ++i) {
        ThrowObjectBase* spear = ctx.ThrowObjectsPoolManager->Model->GetObject(ThrowObjectName::Spear);
        if (!spear) return false;
        const float x = -60.0f + 120.0f * float(i) / float(count);
        spear->SetPositionAndRotation({x, floor->GetTransform().Position().y}, -60.0f + float(i % 7) * 5.0f);
        hits->StickFinger(*spear, floor->GetTransform());
    }
    return true;
}

void BM_InfinityBattle(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const int stuck = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Battle battle("infinity", 1560, 720, false);
        if (!battle.Started() || !battle.Enter("mode infinity") || !PlantStuckSpears(battle, stuck)) {
            state.SkipWithError("the infinity battle did not start");
            break;
        }
        FrameSamples run;
        for (int i = 0; i < kInfinityMaxFrames; ++i) {
            battle.Frame();
            if (battle.CurrentState() != State::InfinityBattle) break;
            run.Add(battle);
        }
        state.ResumeTiming();
        state.SetIterationTime(run.UpdateSeconds());
        run.Report(state, "");
        state.counters["bodies"] = battle.Physics().BodyCount();
    }
}
int StuckObjects(GlobalContext& ctx) {
    int stuck = 0;
    for (const ThrowObjectBase* o : ctx.ThrowObjectsPoolManager->Model->AllObjects())
        stuck += o->Status() == ThrowObjectStatus::Stuck;
    return stuck;
}

void BM_InfinityLongBattle(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        state.PauseTiming();
        Battle battle("infinity_long", 1560, 720, false);
        if (!battle.Started() || !battle.Enter("mode infinity")) {
            state.SkipWithError("the infinity battle did not start");
            break;
        }
        FrameSamples first, last;
        double seconds = 0.0;
        const int frames = kLongBattleMinutes * kFramesPerMinute;
        for (int i = 0; i < frames; ++i) {
            bench::KeepStanding(battle.Context());
            battle.Frame();
            if (battle.CurrentState() != State::InfinityBattle) {
                state.SkipWithError("the infinity battle ended before its 30 minutes");
                return;
            }
            seconds += battle.App().LastFrameCost().updateSeconds;
            if (i < kFramesPerMinute) first.Add(battle);
            if (i >= frames - kFramesPerMinute) last.Add(battle);
        }
        state.ResumeTiming();
        state.SetIterationTime(seconds);
        first.Report(state, "m1_");
        last.Report(state, "m30_");
        state.counters["m30_over_m1_update_mean"] =
            Mean(last.update) / std::max(Mean(first.update), 1e-12);
        state.counters["stuck_at_end"] = StuckObjects(battle.Context());
        state.counters["bodies_at_end"] = battle.Physics().BodyCount();
    }
}
BENCHMARK(BM_InfinityLongBattle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_InfinityBattle)
    ->ArgName("stuck")
    ->Arg(0)
    ->Arg(540)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
