// SIGTERM and SIGINT ask the run to stop instead of ending it: the handler only notes
// the signal. The same request sent twice at once (timeout(1) signals the child and
// its group) is one request; asking again later ends the process as usual. Each case
// runs in a child process of its own, since the handlers and the note are for life.
#include "engine/core/StopSignal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

TEST(StopSignal, IsNotedNotFatalAndTwiceAtOnceIsOneRequest) {
    EXPECT_EXIT(
        {
            const bool quiet = engine::PendingStopSignal() == 0;
            engine::InstallStopSignalHandlers();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            std::raise(SIGINT);
            std::_Exit(quiet && engine::PendingStopSignal() == SIGTERM ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(StopSignal, AskingAgainLaterEndsTheProcess) {
    EXPECT_EXIT(
        {
            engine::InstallStopSignalHandlers();
            std::raise(SIGINT);
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            std::raise(SIGINT);
            std::_Exit(0);  // not reached
        },
        ::testing::KilledBySignal(SIGINT), "");
}

}  // namespace
