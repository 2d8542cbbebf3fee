// Worker threads do work no frame waits for: on Linux they run as SCHED_BATCH, so
// handing them a job mid-frame does not let them preempt the frame's thread, and the
// thread that made the pool keeps its own policy. An abandoned pool lets a task that
// never seems to end run on alone instead of holding up its owner.
#include "engine/render/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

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

TEST(WorkerPool, AnAbandonedPoolGoesWithoutWaitingForItsRunningTaskAndDropsTheRest) {
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto started = std::make_shared<std::promise<void>>();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto laterTaskRan = std::make_shared<std::atomic<bool>>(false);
    {
        engine::WorkerPool pool(1);
        pool.Submit([released, started, finished] {
            started->set_value();
            released.wait();  // as a rasterization that takes minutes
            finished->store(true);
        });
        pool.Submit([laterTaskRan] { laterTaskRan->store(true); });
        started->get_future().wait();
        pool.Abandon();
    }  // a join here would wait for the release below forever
    EXPECT_FALSE(finished->load());
    release->set_value();
    for (int i = 0; i < 5000 && !finished->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(finished->load()) << "the running task goes on to its end";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(laterTaskRan->load()) << "the tasks that had not started are dropped";
}

}  // namespace
