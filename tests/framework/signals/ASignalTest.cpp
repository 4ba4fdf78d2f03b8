/*
 * Checks the signal class: subscribing handlers, ordering them, removing them and running them.
 * On() and Once() return a callback handle, on which the tests set a priority, a countdown, a gate
 * or a switch-off condition, and through which they unsubscribe or subscribe again. Dispatch()
 * walks the callbacks that were present when it started, higher priorities first, so changes made
 * by a handler show in the list at once but add nothing to the walk under way. The lambdas write
 * to local counters and lists, which the tests then compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/signals/TheSignal.h"

namespace signals_test {

using OrvexSignals::ASignal;
using OrvexSignals::Delegate;

class Ping : public ASignal<> {};
class Value : public ASignal<int> {};

// Gives the tests a member function to subscribe, so that two objects of one type can be told
// apart as handlers.
struct Recorder {
    std::vector<std::string> calls;
    void OnPing() { calls.push_back("member"); }
    void OnValue(int v) { calls.push_back("value " + std::to_string(v)); }
};

int g_freeCalls = 0;
void FreePing() {
    ++g_freeCalls;
}

TEST(ASignalTest, RunsHigherPrioritiesFirstAndKeepsAddingOrderWithinOnePriority) {
    Ping signal;
    std::vector<std::string> order;
    signal.On([&] { order.push_back("0"); })->Priority(0);
    signal.On([&] { order.push_back("5a"); })->Priority(5);
    signal.On([&] { order.push_back("5b"); })->Priority(5);
    auto last = signal.On([&] { order.push_back("-1"); });
    last->Priority(-1);

    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"5a", "5b", "0", "-1"}));

    order.clear();
    // Changing the priority of a subscribed callback moves it: raised from -1 to 10, the handler
    // labelled "-1" goes from last to first.
    last->Priority(10);
    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"-1", "5a", "5b", "0"}));
}

TEST(ASignalTest, CountdownsLimitTheDispatchesAndSpentCallbacksLeave) {
    Ping signal;
    int once = 0, thrice = 0, always = 0;
    signal.Once([&] { ++once; });
    // Five dispatches run this handler on the first three. Spent callbacks leave the list, as the
    // Once() one does, so a single callback remains.
    signal.On([&] { ++thrice; })->Countdown(3);
    signal.On([&] { ++always; });

    for (int i = 0; i < 5; ++i) signal.Dispatch();

    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(always, 5);
    EXPECT_EQ(signal.count(), 1);
}

TEST(ASignalTest, HandlersAreEqualBySameObjectAndMethodOrFunction) {
    Ping signal;
    Recorder a, b;

    // The second argument asks for uniqueness: an equal handler is not added again. Equal means
    // the same object together with the same method.
    signal.On({&a, &Recorder::OnPing}, true);
    signal.On({&a, &Recorder::OnPing}, true);
    EXPECT_EQ(signal.count(), 1);

    // Without the flag a duplicate is accepted. The list now holds a twice, b once and FreePing
    // once, which makes 4, as the flagged FreePing is ignored.
    signal.On({&a, &Recorder::OnPing});
    signal.On({&b, &Recorder::OnPing});
    signal.On(&FreePing);
    signal.On(&FreePing, true);
    EXPECT_EQ(signal.count(), 4);

    auto first = signal.Get({&a, &Recorder::OnPing});
    // One call removes both entries for a, taking the count from 4 to 2, and returns the first of
    // them.
    auto removed = signal.Off({&a, &Recorder::OnPing});
    EXPECT_EQ(removed, first);
    EXPECT_EQ(signal.count(), 2);
    EXPECT_TRUE(signal.Has({&b, &Recorder::OnPing}));
    EXPECT_FALSE(signal.Has({&a, &Recorder::OnPing}));

    // The counter is global and keeps its value between tests, so it is reset before it is
    // compared.
    g_freeCalls = 0;
    signal.Dispatch();
    EXPECT_EQ(b.calls.size(), 1u);
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(g_freeCalls, 1);
}

TEST(ASignalTest, LambdaHandlersMatchOnlyTheirOwnCopies) {
    Ping signal;
    // Two lambdas cannot be compared by object and method, so the delegate is kept in a variable:
    // its copies match it, while a separately written lambda does not.
    Delegate<> handler([] {});
    signal.On(handler);
    signal.On([] {});

    EXPECT_TRUE(signal.Has(handler));
    signal.Off(handler);
    EXPECT_EQ(signal.count(), 1);
    // Removing a handler that is not there gives null. Off() with a callback handle throws in the
    // same situation.
    EXPECT_EQ(signal.Off(handler), nullptr);
}

TEST(ASignalTest, OnAndOnceWithASwitchSubscribeOrUnsubscribe) {
    Value signal;
    Recorder r;
    Delegate<int> handler(&r, &Recorder::OnValue);

    // The first argument chooses between subscribing and unsubscribing, and the last one asks for
    // uniqueness, so the repeated line adds nothing.
    signal.On(true, handler, true);
    signal.On(true, handler, true);
    EXPECT_EQ(signal.count(), 1);
    signal.On(false, handler);
    EXPECT_EQ(signal.count(), 0);

    signal.Once(true, handler);
    signal.Dispatch(4);
    signal.Dispatch(5);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"value 4"}));
}

TEST(ASignalTest, AClosedGateSkipsTheHandlerWithoutSpendingItsCountdown) {
    Ping signal;
    bool open = false;
    int runs = 0;
    auto callback = signal.On([&] { ++runs; });
    // The gate is asked on each dispatch. While it is closed the countdown stays at 1; once open,
    // the next dispatch runs the handler, spends the countdown and removes the callback, so the
    // third dispatch finds nothing.
    callback->Countdown(1).When([&] { return open; });

    signal.Dispatch();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(callback->countdown(), 1);
    EXPECT_TRUE(callback->IsAddedToSignal());

    open = true;
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(callback->IsAddedToSignal());
}

TEST(ASignalTest, SwitchOffConditionsRemoveBeforeOrAfterTheHandler) {
    Ping signal;
    bool done = false;
    int lateRuns = 0, earlyRuns = 0;
    auto late = signal.On([&] {
        ++lateRuns;
        done = true;
    });
    // With true the condition is tested after the handler, so this one runs once, sets done and is
    // then removed. With false it is tested before: the second callback comes later in the same
    // walk, finds done already set and leaves without running.
    late->OffWhen([&] { return done; }, true);
    auto early = signal.On([&] { ++earlyRuns; });
    early->OffWhen([&] { return done; }, false);

    signal.Dispatch();

    EXPECT_EQ(lateRuns, 1);
    EXPECT_EQ(earlyRuns, 0);
    EXPECT_EQ(signal.count(), 0);
}

TEST(ASignalTest, SwitchOffNeedsEveryConditionOfItsList) {
    Ping signal;
    bool a = true, b = false;
    auto callback = signal.On([] {});
    // Repeated calls add conditions and do not replace them. With a true and b false the callback
    // stays; it leaves at the first dispatch after both hold.
    callback->OffWhen([&] { return a; }, false).OffWhen([&] { return b; }, false);

    signal.Dispatch();
    EXPECT_TRUE(callback->IsAddedToSignal());
    b = true;
    signal.Dispatch();
    EXPECT_FALSE(callback->IsAddedToSignal());
}

TEST(ASignalTest, MisusedCallbacksFailWithTheirMessages) {
    Ping signal;
    auto callback = signal.On([] {});
    try {
        signal.On(callback);
        FAIL() << "adding a present callback must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Signal already contains this callback.");
    }
    // The callback still knows its signal after leaving it, which is why On() without arguments
    // can put it back below.
    callback->Off();
    try {
        signal.Off(callback);
        FAIL() << "removing an absent callback must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Signal does not contain this callback.");
    }
    callback->On();
    EXPECT_TRUE(callback->IsAddedToSignal());

    Ping other;
    // A callback belongs to the signal that created it, so another signal refuses it. An empty
    // delegate is refused as a bad argument.
    EXPECT_THROW(other.On(callback), std::logic_error);
    EXPECT_THROW(other.On(Delegate<>()), std::invalid_argument);
}

TEST(ASignalTest, ACallbackOutlivingItsSignalReportsItAndRefusesToResubscribe) {
    OrvexSignals::ABaseSignal<Delegate<>>::CallbackPtr callback;
    {
        // The signal dies at the end of this block while the handle lives on. Settings such as the
        // priority still work on it, but it has nothing to subscribe to.
        Ping signal;
        callback = signal.On([] {});
    }
    EXPECT_FALSE(callback->IsAddedToSignal());
    EXPECT_THROW(callback->On(), std::logic_error);
    callback->Priority(3);
    EXPECT_EQ(callback->priority(), 3);
}

TEST(ASignalTest, ChangesDuringADispatchApplyToTheListButNotToTheWalkInProgress) {
    Ping signal;
    std::vector<std::string> order;
    // Declared before the first handler because that lambda captures it by reference; it is
    // assigned before the dispatch uses it.
    OrvexSignals::ABaseSignal<Delegate<>>::CallbackPtr skipped;
    signal.On([&] {
        order.push_back("first");
        signal.On([&] { order.push_back("added"); });
        skipped->Off();
    });
    skipped = signal.On([&] { order.push_back("skipped"); });
    signal.On([&] { order.push_back("last"); });

    signal.Dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
    // The callbacks first, last and added remain. The added one was subscribed too late for this
    // dispatch.
    EXPECT_EQ(signal.count(), 3);
}

TEST(ASignalTest, DispatchingFromItsOwnHandlerFinishesBothWalks) {
    Value signal;
    std::vector<std::string> order;
    signal.On([&](int v) {
        order.push_back("a" + std::to_string(v));
        // Stops the recursion: only the dispatch of 1 starts another one, and the inner value 2
        // returns here.
        if (v != 1) return;
        // The priority of -1 places this callback behind c, so "d2" ends the inner walk.
        signal.On([&](int w) { order.push_back("d" + std::to_string(w)); })->Priority(-1);
        signal.Dispatch(2);
    });
    signal.Once([&](int v) { order.push_back("once" + std::to_string(v)); });
    signal.On([&](int v) { order.push_back("c" + std::to_string(v)); });

    signal.Dispatch(1);

    // The inner dispatch runs the callback added before it and spends the Once one; the outer walk goes on
    // over its own list, so it skips the spent callback and does not run the one added during it.
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "once2", "c2", "d2", "c1"}));
    // The a, c and d callbacks remain; the Once() callback has been spent.
    EXPECT_EQ(signal.count(), 3);
}

TEST(ASignalTest, AThrowingHandlerEndsTheDispatchAndLeavesTheSignalUsable) {
    Ping signal;
    bool fail = true;
    int after = 0;
    signal.On([&] {
        if (fail) throw std::runtime_error("handler failed");
    });
    signal.On([&] { ++after; });

    // The exception passes through Dispatch() to the caller, and handlers further down the list do
    // not run. The next dispatch must start afresh, with nothing left over from the broken one.
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_EQ(after, 0);
    fail = false;
    signal.Dispatch();
    EXPECT_EQ(after, 1);
}

TEST(ASignalTest, ReadyMadeSignalsCarryTheirValues) {
    OrvexSignals::TheSignalString text;
    OrvexSignals::TheSignal<int, std::string, bool> triple;
    std::string seen;
    text.On([&](const std::string& s) { seen += s; });
    triple.On([&](int n, std::string s, bool b) { seen += std::to_string(n) + s + (b ? "!" : "?"); });

    text.Dispatch("hi ");
    triple.Dispatch(3, "x", true);
    EXPECT_EQ(seen, "hi 3x!");
}

}  // namespace signals_test
