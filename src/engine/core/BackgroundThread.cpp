#include "engine/core/BackgroundThread.h"

#include <atomic>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace engine {

namespace {
std::atomic<int> frameCore{-1};  // -1: no frame made yet, or no way to tell
}  // namespace

void MarkBackgroundThread() {
#if defined(__linux__) && defined(SCHED_BATCH)
    sched_param param{};
    param.sched_priority = 0;  // the only one SCHED_BATCH takes
    // Best effort: a refusal leaves the thread as it was, which is only slower.
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

void NoteFrameCore() {
#ifdef __linux__
    frameCore.store(sched_getcpu(), std::memory_order_relaxed);
#endif
}

void MakeWayForFrame() {
#ifdef __linux__
    // A thread the scheduler queued behind this one (a woken renderer thread, or the
    // frame's own) runs now instead of at the next tick: SCHED_BATCH does not let it
    // preempt, and a job can run for ticks.
    sched_yield();
    const int frame = frameCore.load(std::memory_order_relaxed);
    if (frame < 0 || sched_getcpu() != frame) return;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(frame, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return;
    cpu_set_t others = allowed;
    CPU_CLR(frame, &others);
    // Leaving the mask moves the thread at once; putting the core back leaves it where
    // it went, so the frame's thread may still move anywhere.
    if (sched_setaffinity(0, sizeof others, &others) == 0) sched_setaffinity(0, sizeof allowed, &allowed);
#endif
}

}  // namespace engine
