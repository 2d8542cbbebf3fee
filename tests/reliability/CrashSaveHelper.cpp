// The crash harness's victim: opens the store in DATA_DIR, loads it through the save
// store (reporting the generation each group loaded as), then saves without end:
// each round puts the next generation into one group's models (or all of them) and
// runs that group's partial save (or SaveAll). The harness kills it with SIGKILL.
//
//   progress_crash_helper DATA_DIR SEED
//
// stdout: one line "ready G0 G1 ... G7" once loaded (a group's loaded generation, "-"
// when nothing agrees), then nothing; the log goes to stderr.
#include "Generations.h"

#include "../progress/ProgressTestWorld.h"
#include "engine/log/Log.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/league/PvPManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR SEED\n", argv[0]);
        return 2;
    }
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    std::mt19937 rng(static_cast<unsigned>(std::stoul(argv[2])));

    // The game up to the screens on the store in DATA_DIR, with the harness's catalogue.
    // The models get the loaded collections without the load event: its game rules
    // (energy refill, spell slots, counters written back) would write values that are
    // not generations.
    progress_test::Catalogue catalogue = crash_harness::MakeCatalogue();
    test_support::TestGame game({.storeDir = argv[1]});
    GameParts parts = test_support::Quiet();
    parts.StartUp.Configs = catalogue.Copies();
    parts.StartUp.HoldSavedData = true;
    try {
        game.Start(std::move(parts));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    GlobalContext& ctx = game.Ctx();
    engine::PreferenceStore* prefs = &game.Prefs();
    ctx.InventoryManager->Model.Load();
    GlobalDataModel& progress = ctx.GlobalDataManager->Model;
    progress.CampaignWorldLevels = ctx.SaveLoadManager->GlobalDataContainer.CampaignWorlds;
    progress.ActiveLevelByWorld = ctx.SaveLoadManager->GlobalDataContainer.ActiveLevelByWorld;

    int next = 1;
    std::string line = "ready";
    for (int group = 0; group < crash_harness::GroupCount; ++group) {
        std::optional<int> g = crash_harness::LoadedGeneration(ctx, group);
        line += " " + (g ? std::to_string(*g) : std::string("-"));
        if (g) next = std::max(next, *g + 1);
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);

    SaveLoadManager& store = *ctx.SaveLoadManager;
    auto settingsAt = [&](int g) {
        // The counter setters save one by one; one group makes them one write.
        auto tx = prefs->BeginGroup();
        crash_harness::SetGeneration(ctx, crash_harness::Settings, g);
        store.SaveSettings();
        tx.Commit();
    };
    for (int g = next;; ++g) {
        const int pick = static_cast<int>(rng() % (crash_harness::GroupCount + 1));
        bool ok = true;
        switch (pick) {
            case crash_harness::Weapons: crash_harness::SetGeneration(ctx, pick, g); ok = store.SaveWeapons(); break;
            case crash_harness::Progress: crash_harness::SetGeneration(ctx, pick, g); ok = store.SaveGlobalData(); break;
            case crash_harness::Spells: crash_harness::SetGeneration(ctx, pick, g); ok = store.SaveSpells(); break;
            case crash_harness::PvP: crash_harness::SetGeneration(ctx, pick, g); ok = store.SavePvPData(); break;
            case crash_harness::Chests: crash_harness::SetGeneration(ctx, pick, g); ok = store.SaveChests(); break;
            case crash_harness::Armour: crash_harness::SetGeneration(ctx, pick, g); ok = store.SaveArmor(); break;
            case crash_harness::Energy: crash_harness::SetGeneration(ctx, pick, g); break;  // Energy's setter saves
            case crash_harness::Settings: settingsAt(g); break;
            default:
                settingsAt(g);
                for (int group = 0; group < crash_harness::Settings; ++group) crash_harness::SetGeneration(ctx, group, g);
                ok = store.SaveAll();
                break;
        }
        if (!ok) {
            std::fprintf(stderr, "save failed at generation %d\n", g);
            return 1;
        }
    }
}
