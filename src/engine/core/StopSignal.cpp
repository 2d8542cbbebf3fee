#include "engine/core/StopSignal.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <ctime>

namespace engine {
namespace {

std::atomic<int> g_pending{0};
std::atomic<int64_t> g_firstNs{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<int64_t>::is_always_lock_free,
              "written from a signal handler");

// Tools send one stop twice at once (timeout(1) signals the child and then its whole
// group): a repeat within this time is the same request, not a second one.
constexpr int64_t kRepeatNs = 1'000'000'000;

int64_t NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);  // async-signal-safe
    return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void Note(int signal) {
    const int64_t now = NowNs();
    int expected = 0;
    if (g_pending.compare_exchange_strong(expected, signal)) {
        g_firstNs.store(now);
        return;
    }
    if (now - g_firstNs.load() < kRepeatNs) return;
    // Asked again and still running: end it the usual way.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void InstallStopSignalHandlers() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = Note;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
        return true;
    }();
    (void)installed;
}

int PendingStopSignal() { return g_pending.load(); }

}  // namespace engine
