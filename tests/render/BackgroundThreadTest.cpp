// A background thread that finds itself on the core the frames are made on moves to
// another core it may run on, and may still run anywhere afterwards.
#include "engine/core/BackgroundThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

#ifdef __linux__
std::vector<int> AllowedCores() {
    cpu_set_t set;
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) cores.push_back(c);
    return cores;
}

bool RunOnly(std::initializer_list<int> cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cores) CPU_SET(c, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

TEST(BackgroundThread, MakingWayForTheFrameLeavesItsCore) {
    const std::vector<int> cores = AllowedCores();
    if (cores.size() < 2) GTEST_SKIP() << "one core: nowhere to step to";
    const int frame = cores[0], other = cores[1];
    // On a thread of its own: the affinity set here must not stay with the test's thread.
    std::thread([&] {
        ASSERT_TRUE(RunOnly({frame}));  // now on the frame's core
        ASSERT_TRUE(RunOnly({frame, other}));
        ASSERT_EQ(sched_getcpu(), frame);
        engine::NoteFrameCore();  // this thread makes the frames, for a moment
        engine::MakeWayForFrame();
        EXPECT_EQ(sched_getcpu(), other);
        cpu_set_t after;
        ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
        EXPECT_TRUE(CPU_ISSET(frame, &after) && CPU_ISSET(other, &after) && CPU_COUNT(&after) == 2)
            << "the frame's core is given back";

        // Elsewhere, nothing moves.
        engine::MakeWayForFrame();
        EXPECT_EQ(sched_getcpu(), other);

        // With one core allowed there is nowhere to go, and the thread stays.
        ASSERT_TRUE(RunOnly({other}));
        engine::NoteFrameCore();
        engine::MakeWayForFrame();
        EXPECT_EQ(sched_getcpu(), other);
        cpu_set_t single;
        ASSERT_EQ(sched_getaffinity(0, sizeof single, &single), 0);
        EXPECT_EQ(CPU_COUNT(&single), 1);
    }).join();
}
#endif

}  // namespace
