// Cold start to the first presented frame, and the cost of an idle frame, both
// headless (offscreen software renderer, fresh data directory each start).
#include "driver/Session.h"
#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {

driver::Options HeadlessOptions(const std::string& dataDir) {
    driver::Options o;
    o.headless = true;
    o.drawEveryFrame = true;  // the frames are what is measured
    o.dataDir = dataDir;
    return o;
}

std::string FreshDir(int i) {
    auto dir = std::filesystem::temp_directory_path() / ("anvilarc_bench_" + std::to_string(::getpid()) + "_" + std::to_string(i));
    std::filesystem::remove_all(dir);
    return dir.string();
}

// Everything a player waits for: SDL, the offscreen target, the data directory,
// the preference store, the start-up sequence, and the first frame presented with
// the sprites it shows. Timed up to that frame: what the workers go on with behind
// it, and the teardown that waits for their running jobs, are not.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    int i = 0;
    for (auto _ : state) {
        std::string dir = FreshDir(i++);
        {
            const auto start = std::chrono::steady_clock::now();
            driver::Session session;
            if (session.Start(HeadlessOptions(dir)) != 0) {
                state.SkipWithError("the game did not start");
                break;
            }
            session.App().Frame();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::filesystem::remove_all(dir);
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One frame of the loop with nothing going on: events, input, routines, the time
// service's tick, drawing the field, presenting.
void BM_IdleFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    std::string dir = FreshDir(1000);
    {
        driver::Session session;
        if (session.Start(HeadlessOptions(dir)) != 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        session.App().Frame();  // the sprites are rasterized once, before measuring
        for (auto _ : state) session.App().Frame();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
