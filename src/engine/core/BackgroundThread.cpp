#include "engine/core/BackgroundThread.h"

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace engine {

void MarkBackgroundThread() {
#if defined(__linux__) && defined(SCHED_BATCH)
    sched_param param{};
    param.sched_priority = 0;  // the only one SCHED_BATCH takes
    // Best effort: a refusal leaves the thread as it was, which is only slower.
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

}  // namespace engine
