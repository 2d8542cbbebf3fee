/*
 * Exercises Event through its subscriber list: Add hands back a handle, Remove takes one, and
 * Invoke calls the current subscribers. The handlers record into locals captured by reference, so
 * a test can compare the exact sequence of calls. The central rule is that a dispatch works on the
 * list as it stood when it began, so edits made by a handler show up in dispatches started later.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;
using engine::EventHandle;

TEST(Event, CallsSubscribersInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    e.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));
}

TEST(Event, RemoveByHandleLeavesTheOthers) {
    Event<> e;
    std::vector<int> calls;
    e.Add([&] { calls.push_back(1); });
    EventHandle h = e.Add([&] { calls.push_back(2); });
    e.Add([&] { calls.push_back(3); });
    EXPECT_TRUE(e.Remove(h));
    // A handle that was already used reports false and takes out no neighbour, so Count stays at
    // 2.
    EXPECT_FALSE(e.Remove(h));
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_EQ(e.Count(), 2u);
}

// The rule the time service relies on: edits made during a dispatch count from the next one.
TEST(Event, RemovalDuringDispatchTakesEffectNextDispatch) {
    Event<> e;
    std::vector<int> calls;
    // Both handles are declared before the lambda, which captures them by reference and reads them
    // when it runs, after Add has filled them in.
    EventHandle second = 0;
    EventHandle first = 0;
    first = e.Add([&] {
        calls.push_back(1);
        e.Remove(first);   // itself
        e.Remove(second);  // a later one
    });
    second = e.Add([&] { calls.push_back(2); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "both still called in the running dispatch";
    calls.clear();
    e.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST(Event, AdditionDuringDispatchIsCalledFromTheNextDispatch) {
    Event<> e;
    int added = 0;
    bool once = false;
    e.Add([&] {
        if (!once) {
            once = true;
            e.Add([&] { ++added; });
        }
    });
    e.Invoke();
    EXPECT_EQ(added, 0);
    e.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(Event, NestedDispatchUsesTheListOfItsOwnStart) {
    Event<int> e;
    std::vector<int> calls;
    EventHandle h2 = 0;
    e.Add([&](int depth) {
        calls.push_back(10 + depth);
        if (depth == 0) {
            e.Remove(h2);
            e.Invoke(1);  // the nested dispatch already sees the removal
        }
    });
    h2 = e.Add([&](int depth) { calls.push_back(20 + depth); });
    e.Invoke(0);
    // Invoke(0) logs 10, removes h2 and starts Invoke(1), whose list holds just the first handler
    // and logs 11. The outer dispatch then goes on with its own list and still logs 20.
    EXPECT_EQ(calls, (std::vector<int>{10, 11, 20}));
}

TEST(Event, ScopedSubscriptionUnsubscribesOnDestruction) {
    Event<> e;
    int n = 0;
    {
        engine::ScopedSubscription<> sub(e, [&] { ++n; });
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(e.Empty());
}
