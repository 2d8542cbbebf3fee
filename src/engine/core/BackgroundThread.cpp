#include "engine/core/BackgroundThread.h"

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace engine {

void MarkBackgroundThread() {
#if defined(__linux__) && (defined(SCHED_IDLE) || defined(SCHED_BATCH))
    sched_param param{};
    param.sched_priority = 0;  // the only one either policy takes
    // Best effort: a refusal leaves the thread as it was, which is only slower.
#ifdef SCHED_IDLE
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) == 0) return;
#endif
#ifdef SCHED_BATCH
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
#endif
}

}  // namespace engine
