// Saves survive a hard kill. The helper (progress_crash_helper) saves in a loop
// through the save store; this test kills it with SIGKILL at seeded random moments,
// 30 times, and after every kill opens the store and checks that it passes the
// integrity check and that every group holds one whole generation, never older than
// what it held before the run, and that the next start loads exactly that.
//
// RELIABILITY_SEED (environment) replaces the default seed; RELIABILITY_KILLS the count.
#include "Generations.h"

#include "../progress/ProgressTestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

unsigned EnvOr(const char* name, unsigned fallback) {
    const char* v = std::getenv(name);
    return v && *v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : fallback;
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // the read end of its stdout
};

Child Spawn(const std::string& dir, unsigned seed) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const std::string s = std::to_string(seed);
        ::execl(CRASH_HELPER, CRASH_HELPER, dir.c_str(), s.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// The helper's "ready" line, or empty when it did not come within the timeout.
std::string ReadLine(int fd, int timeoutMs) {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char c;
        if (::read(fd, &c, 1) != 1) break;
        if (c == '\n') return line;
        line += c;
    }
    return {};
}

TEST(CrashReliability, EveryGroupIsWholeAfterEveryKill) {
    const unsigned seed = EnvOr("RELIABILITY_SEED", 20260501u);
    const int kills = static_cast<int>(EnvOr("RELIABILITY_KILLS", 30u));
    std::mt19937 rng(seed);
    progress_test::TempDir dir("crash_reliability");
    progress_test::Catalogue catalogue = crash_harness::MakeCatalogue();

    std::vector<std::optional<int>> seen(crash_harness::GroupCount);  // per group, after the last kill
    int killedWhileStarting = 0, roundsWithProgress = 0;
    long long generationsWritten = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        Child child = Spawn(dir.Path().string(), seed + static_cast<unsigned>(round));
        ASSERT_GT(child.pid, 0);
        // Most kills land in the save loop; every fifth one may hit the start-up.
        const bool early = round % 5 == 4;
        if (!early) {
            const std::string ready = ReadLine(child.out, 10000);
            ASSERT_EQ(ready.rfind("ready", 0), 0u) << "the helper did not start: '" << ready << "'";
            std::istringstream in(ready.substr(5));
            for (int group = 0; group < crash_harness::GroupCount; ++group) {
                std::string loaded;
                in >> loaded;
                if (seen[group]) {
                    EXPECT_EQ(loaded, std::to_string(*seen[group])) << crash_harness::GroupName(group) << " loaded as stored";
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(early ? 0 : 2000, 60000)(rng)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        ::close(child.out);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the helper ended by itself (status " << status << ")";
        if (early) ++killedWhileStarting;

        auto prefs = engine::PreferenceStore::Open(dir.Path().string());
        ASSERT_NE(prefs, nullptr);
        ASSERT_TRUE(prefs->IntegrityCheck());
        bool advanced = false;
        for (int group = 0; group < crash_harness::GroupCount; ++group) {
            const crash_harness::GroupState s = crash_harness::Inspect(*prefs, catalogue, group);
            ASSERT_TRUE(s.problem.empty()) << s.problem;
            if (s.absent) {
                EXPECT_FALSE(seen[group].has_value()) << crash_harness::GroupName(group) << " vanished";
                continue;
            }
            if (seen[group]) {
                EXPECT_GE(*s.generation, *seen[group]) << crash_harness::GroupName(group) << " went back";
                generationsWritten += *s.generation - *seen[group];
            }
            advanced = advanced || !seen[group] || *s.generation > *seen[group];
            seen[group] = s.generation;
        }
        roundsWithProgress += advanced ? 1 : 0;
    }
    std::printf("[ reliability ] seed %u: %d kills (%d during start-up), %d rounds advanced some group, "
                "%lld group generations committed between kills; last generations:",
                seed, kills, killedWhileStarting, roundsWithProgress, generationsWritten);
    for (int group = 0; group < crash_harness::GroupCount; ++group)
        std::printf(" %s=%s", crash_harness::GroupName(group), seen[group] ? std::to_string(*seen[group]).c_str() : "-");
    std::printf("\n");
    EXPECT_GT(roundsWithProgress, kills / 2) << "the helper should be saving when it is killed";
}

}  // namespace
