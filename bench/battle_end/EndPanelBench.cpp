// The win panel's animations after a won campaign level: the game headless on the
// driver's software renderer at 1560 x 720, every frame drawn, from the panel's
// opening through the experience bar's count, the stars landing one
// after the other, until the idle animation has run a second. Reported: the mean and
// the worst frame (mean_ms, worst_ms), the frames it took (frames) and the frames of
// the opening, the count and the landing alone (animating_frames).
#include "../common/Stats.h"
#include "../support/ShippedGame.h"
#include "driver/Session.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/campaign/CampaignModeGameController.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/battle_end/BattleEndPanel.h"
#include "game/ui/battle_end/PanelIdleAnimation.h"
#include "game/ui/battle_end/StarsHolderController.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

bool Animating(const BattleEndPanel& panel) {
    return panel.IsExpRunning() || (panel.starsHolder && panel.starsHolder->IsPlaying()) ||
           panel.IdleAnimation == nullptr || panel.IdleAnimation->Playing().empty();
}

void BM_WinPanelAnimations(benchmark::State& state) {
    for (auto _ : state) {
        ShippedGame game("endpanel_bench", [](driver::Options& o) {
            o.fixedDt = 1.0 / 60.0;
            o.drawEveryFrame = true;
        });
        if (!game.started) {
            state.SkipWithError("the game did not start");
            return;
        }
        driver::Session& session = game.session;
        GlobalContext& ctx = session.Context();
        for (int i = 0; i < 60; ++i) session.App().Frame();
        ScenesManager& scenes = *ctx.ScenesManager;
        const GameLevelModel* level = ctx.CampaignConfig->GetGameLevel(ctx.GlobalDataManager->Model.CurrentWorldId, 0);
        if (!level) {
            state.SkipWithError("no level 0");
            return;
        }
        scenes.SetCampaignLevel(*level, 0);
        scenes.ActivateGameMode(Mode::Campaign);
        for (int i = 0; i < 60; ++i) session.App().Frame();
        GameplayManager& modes = *ctx.GameplayManager;
        if (!modes.CampaignModel || !modes.CampaignController) {
            state.SkipWithError("the campaign battle did not start");
            return;
        }
        // Every throw a hit: three stars.
        PlayerModel& fighter = *ctx.PlayerManager->PlayerOne->Model;
        fighter.ThrowsCount = fighter.HitsCount = 10;
        while (!modes.CampaignModel->IsGameEnded) modes.CampaignController->OnKillEnemy();
        BattleEndPanel& panel = *ctx.UIMonoInstaller->BattleEndPanelWin;
        std::vector<double> frames;
        int animating = 0;
        int idleFrames = 0;
        while (idleFrames < 60 && frames.size() < 1200) {
            const Clock::time_point start = Clock::now();
            session.App().Frame();
            frames.push_back(Ms(start));
            if (Animating(panel)) ++animating;
            else ++idleFrames;
        }
        state.counters["mean_ms"] = bench::Mean(frames);
        state.counters["worst_ms"] = bench::Percentile(frames, 1.0);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["animating_frames"] = animating;
        state.counters["stars"] = panel.starsHolder ? panel.starsHolder->StarsLanded() : -1;
    }
}
BENCHMARK(BM_WinPanelAnimations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
