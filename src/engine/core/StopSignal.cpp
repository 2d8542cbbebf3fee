#include "engine/core/StopSignal.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<int> g_pending{0};
static_assert(std::atomic<int>::is_always_lock_free, "written from a signal handler");

void Note(int signal) { g_pending.store(signal); }

}  // namespace

void InstallStopSignalHandlers() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = Note;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_RESTART;  // the next one of a kind is fatal
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
        return true;
    }();
    (void)installed;
}

int PendingStopSignal() { return g_pending.load(); }

}  // namespace engine
