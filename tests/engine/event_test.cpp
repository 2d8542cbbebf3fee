#include "engine/events/Event.h"
#include "engine/events/Hook.h"

#include <gtest/gtest.h>

#include <memory>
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

TEST(Subscription, EndsWhenItGoes) {
    Event<> e;
    int n = 0;
    {
        engine::Subscription sub = e.Subscribe([&] { ++n; });
        EXPECT_TRUE(sub.Active());
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(e.Empty());
}

// The owner of a subscription can go while the event it listens to is being raised
// (a tick that ends the battle takes the mode's controller down): a dispatch under way
// must not call it any more. One merely reset meanwhile is still called, as Remove.
TEST(Subscription, OneThatGoesDuringADispatchIsNotCalledByIt) {
    const struct {
        const char* what;
        bool reset;    // the second subscriber's subscription is reset by the first...
        bool destroy;  // ...and/or destroyed (its owner went)
        std::vector<int> calls;
    } cases[] = {{"reset", true, false, {1, 2}},
                 {"destroyed", false, true, {1}},
                 {"reset, then destroyed", true, true, {1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Event<> e;
        std::vector<int> calls;
        auto second = std::make_unique<engine::Subscription>();
        engine::Subscription first = e.Subscribe([&] {
            calls.push_back(1);
            if (!second) return;
            if (c.reset) second->Reset();
            if (c.destroy) second.reset();
        });
        *second = e.Subscribe([&] { calls.push_back(2); });
        e.Invoke();
        EXPECT_EQ(calls, c.calls);
        calls.clear();
        e.Invoke();
        EXPECT_EQ(calls, (std::vector<int>{1})) << "ended for every later dispatch";
    }
}

TEST(Subscription, MayOutliveItsEvent) {
    engine::Subscription kept, reset;
    {
        Event<int> e;
        kept = e.Subscribe([](int) {});
        reset = e.Subscribe([](int) {});
    }
    EXPECT_FALSE(kept.Active());
    reset.Reset();  // nothing to reach, nothing to break
}

TEST(Subscription, MovesWithItsOwnerAndAnAssignedOneReplacesTheOld) {
    Event<> e;
    std::vector<int> calls;
    engine::Subscription a = e.Subscribe([&] { calls.push_back(1); });
    engine::Subscription moved = std::move(a);
    EXPECT_FALSE(a.Active());
    EXPECT_TRUE(moved.Active());
    moved = e.Subscribe([&] { calls.push_back(2); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Hook, AnswersWhileItsBindingLivesAndFallsBackAfter) {
    engine::Hook<int> spawned(-1);
    EXPECT_EQ(spawned.Ask(), -1) << "nobody answers";
    int count = 3;
    {
        engine::Subscription answer = spawned.Bind([&] { return count; });
        EXPECT_EQ(spawned.Ask(), 3);
        count = 4;
        EXPECT_EQ(spawned.Ask(), 4);
    }
    EXPECT_FALSE(spawned.Bound());
    EXPECT_EQ(spawned.Ask(), -1);
}

TEST(Hook, TheLastBindingAnswersAndTheReplacedOneGoesQuietly) {
    engine::Hook<int, int> times;
    engine::Subscription first = times.Bind([](int x) { return 2 * x; });
    engine::Subscription second = times.Bind([](int x) { return 3 * x; });
    EXPECT_EQ(times.Ask(5), 15);
    first.Reset();  // the replaced one's end does not take the new one with it
    EXPECT_EQ(times.Ask(5), 15);

    engine::Hook<void> lowered;
    int calls = 0;
    lowered.Ask();  // a request nobody answers does nothing
    engine::Subscription request = lowered.Bind([&] { ++calls; });
    lowered.Ask();
    EXPECT_EQ(calls, 1);
}

TEST(Hook, ABindingMayOutliveItsHook) {
    engine::Subscription answer;
    {
        engine::Hook<bool> arrows;
        answer = arrows.Bind([] { return true; });
        EXPECT_TRUE(arrows.Ask());
    }
    EXPECT_FALSE(answer.Active());
}
