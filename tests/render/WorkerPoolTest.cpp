// Worker threads do work no frame waits for: on Linux they run as SCHED_BATCH, so
// handing them a job mid-frame does not let them preempt the frame's thread, and the
// thread that made the pool keeps its own policy.
#include "engine/render/WorkerPool.h"

#include <gtest/gtest.h>

#include <future>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

#if defined(__linux__) && defined(SCHED_BATCH)
TEST(WorkerPool, ItsThreadsRunAsBackgroundWork) {
    const int before = sched_getscheduler(0);
    engine::WorkerPool pool(2);
    for (int i = 0; i < 4; ++i) {
        std::promise<int> policy;
        std::future<int> seen = policy.get_future();
        pool.Submit([&policy] { policy.set_value(sched_getscheduler(0)); });
        EXPECT_EQ(seen.get(), SCHED_BATCH) << "task " << i;
    }
    EXPECT_EQ(sched_getscheduler(0), before) << "the submitting thread is left as it was";
}
#endif

}  // namespace
