// The cost of the saves on a large player: 500 armour pieces in the bag, six worn
// pieces, a full league table, three worlds of 60 campaign levels played, every weapon
// and spell. Targets: SaveAll within 5 ms, the start-up LoadData within 10 ms.
//
//   build/bench/progress/bench_progress
#include "../../tests/progress/ProgressTestWorld.h"

#include "engine/log/Log.h"
#include "game/combat/ThrowObjectModel.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"

#include <benchmark/benchmark.h>

namespace {

using progress_test::ProgressWorld;

constexpr int kArmour = 500;

// Puts the large player into the models; `round` varies every value.
void Fill(ProgressWorld& w, int round) {
    GlobalDataModel& m = w.Progress();
    m.SetGold(100000 + round);
    m.SetJewels(500 + round);
    m.SetHonor(900 + round);
    m.SetLevel(40 + round % 5);
    m.InfinityModeMaxKills = 300 + round;
    for (auto& [world, levels] : m.CampaignWorldLevels)
        for (size_t i = 0; i < levels.size(); ++i)
            levels[i] = CampaignLevel{1 + (round + int(i)) % 3, true, true, 3 + round};
    for (size_t i = 0; i < m.ActiveLevelByWorld.size(); ++i) m.ActiveLevelByWorld[i] = 59 - round % 2;
    for (ArmorType t : EnumValues<ArmorType>())
        m.WearedArmor[t] = ArmorModel{ArmorName::RING_GOLD, t, Rank::Legendary, 10 + round % 7, 10000 + int(t)};
    InventoryModel& inv = w.Inventory();
    for (int id = 1; id <= kArmour; ++id)
        inv.Armors[id] = ArmorModel{static_cast<ArmorName>(id % 31), static_cast<ArmorType>(id % 6),
                                    static_cast<Rank>(id % 6), 1 + (id + round) % 30, id};
    inv.ArmorsIdCounter = kArmour;
    for (auto& [id, weapon] : inv.Weapons) weapon->Level = 5 + round % 9;
    for (auto& [id, spell] : inv.Spells) spell->Level = 2 + round % 4;
    PvPLeague league;
    league.RangeId = 3;
    for (int i = 0; i < 10; ++i) league.LeaguePlayers.push_back({i, 1000 + i * 10 + round, "Player" + std::to_string(i), i == 9});
    w.Store().PVPDataContainer.PvPLeague = league;
    w.Store().PVPDataContainer.Rating = 1100 + round;
}

std::unique_ptr<ProgressWorld> LargePlayer() {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto w = std::make_unique<ProgressWorld>(
        "bench_progress", engine::DateTime::FromCivil(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc),
        std::vector<int>{60, 60, 60});
    w->Start();
    Fill(*w, 0);
    w->Store().SaveAll();
    return w;
}

// The quit: every value of every group changed since the last save.
void BM_SaveAll_EverythingChanged(benchmark::State& state) {
    auto w = LargePlayer();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Fill(*w, round++);
        state.ResumeTiming();
        if (!w->Store().SaveAll()) state.SkipWithError("SaveAll failed");
    }
    state.counters["entries"] = static_cast<double>(w->Prefs().AllEntries().size());
}
BENCHMARK(BM_SaveAll_EverythingChanged)->Unit(benchmark::kMillisecond);

// The usual quit: a battle's worth of changes (currencies, a level, energy, one piece).
void BM_SaveAll_AfterABattle(benchmark::State& state) {
    auto w = LargePlayer();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        w->Progress().SetGold(w->Progress().Gold() + 37);
        w->Progress().CampaignWorldLevels[0][round % 60].LevelPlayedCount += 1;
        w->Inventory().Armors[1 + round % kArmour].Level += 1;
        w->Energy().EntriesCountAll += 1;
        ++round;
        state.ResumeTiming();
        if (!w->Store().SaveAll()) state.SkipWithError("SaveAll failed");
    }
}
BENCHMARK(BM_SaveAll_AfterABattle)->Unit(benchmark::kMillisecond);

// One partial save of the largest group (what a chest opening or a recycle costs).
void BM_SaveArmor(benchmark::State& state) {
    auto w = LargePlayer();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        w->Inventory().Armors[1 + round++ % kArmour].Level += 1;
        state.ResumeTiming();
        w->Store().SaveArmor();
    }
}
BENCHMARK(BM_SaveArmor)->Unit(benchmark::kMillisecond);

// The start-up read of every group from the open store (step 11).
void BM_LoadData(benchmark::State& state) {
    auto w = LargePlayer();
    for (auto _ : state) w->Store().LoadData();
    if (w->Store().ArmorDataContainer.Armors.size() != kArmour) state.SkipWithError("the bag did not load");
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMillisecond);

// A cold start's share of the saves: open the store (read and decrypt every entry),
// LoadData, and create the progress, inventory and energy managers.
void BM_OpenStoreLoadDataAndManagers(benchmark::State& state) {
    auto w = LargePlayer();
    w->Quit();
    for (auto _ : state) {
        w->Start(/*executeLoad=*/false);
        w->Stop();
    }
}
BENCHMARK(BM_OpenStoreLoadDataAndManagers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
