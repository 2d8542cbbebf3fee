// The preference store under a save-sized load: one group of 1500 writes (plain and
// protected), reading every entry, and opening a store of that size.
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using engine::PreferenceStore;
using engine::PrefVariant;

// Only builds the path and deletes whatever an earlier run left there; the directory itself is not
// created here. The process id keeps two simultaneous runs apart.
std::string BenchDir(const char* name) {
    auto d = std::filesystem::temp_directory_path() / (std::string("prefs_bench_") + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    return d.string();
}

// The keys are the same in every round, so repeated calls overwrite the same 1500 entries and the
// store does not grow.
void Fill(PreferenceStore& s, int round) {
    auto tx = s.BeginGroup();
    for (int i = 0; i < 1000; ++i) s.SetInt("currency." + std::to_string(i), round * 100000 + i);
    for (int i = 0; i < 250; ++i) s.SetString("inventory." + std::to_string(i), "item-" + std::to_string(i) + "-r" + std::to_string(round));
    // Key i moves by 7 per round: gems.5 is 12 in round 1 and 19 in round 2.
    for (int i = 0; i < 250; ++i) s.SetInt("gems." + std::to_string(i), round * 7 + i, PrefVariant::Protected);
    tx.Commit();
}

void BM_SaveGroupOf1500(benchmark::State& state) {
    std::string dir = BenchDir("save");
    auto s = PreferenceStore::Open(dir);
    int round = 0;
    for (auto _ : state) Fill(*s, ++round);  // every value changes, so every write reaches the database
    // The store must be released before its directory is deleted.
    s.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveGroupOf1500)->Unit(benchmark::kMillisecond);

void BM_ReadAll1500(benchmark::State& state) {
    std::string dir = BenchDir("read");
    auto s = PreferenceStore::Open(dir);
    Fill(*s, 1);
    for (auto _ : state) benchmark::DoNotOptimize(s->AllEntries());
    s.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadAll1500)->Unit(benchmark::kMillisecond);

void BM_OpenStoreOf1500(benchmark::State& state) {
    std::string dir = BenchDir("open");
    PreferenceStore::Open(dir).reset();
    { auto s = PreferenceStore::Open(dir); Fill(*s, 1); }
    // The returned store is a temporary destroyed at the end of the statement, so the measured
    // time includes closing it, and the next iteration opens the directory afresh.
    for (auto _ : state) benchmark::DoNotOptimize(PreferenceStore::Open(dir));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenStoreOf1500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
