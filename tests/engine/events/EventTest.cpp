/*
 * Checks how Event treats repeated handlers and changes made while Invoke is running, and how
 * LogCapture records messages. Handlers push to a local vector, whose contents then show who ran,
 * how often and in what order. An Invoke keeps to the handlers it started with, and a later or
 * nested Invoke uses the current ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/Event.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

struct Listener {
    std::vector<int>* seen;
    void OnValue(int v) { seen->push_back(v); }
};

TEST(EventTest, DuplicatesRunTwiceAndRemoveTakesOne) {
    std::vector<int> seen;
    Listener listener{&seen};
    Event<int> changed;
    changed.Add(&listener, &Listener::OnValue);
    changed.Add(&listener, &Listener::OnValue);
    changed.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    // Each Remove takes one of the two equal registrations, so the third call finds none and
    // returns false.
    EXPECT_TRUE(changed.Remove(&listener, &Listener::OnValue));
    changed.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
    EXPECT_TRUE(changed.Remove(&listener, &Listener::OnValue));
    EXPECT_FALSE(changed.Remove(&listener, &Listener::OnValue));
    changed.Invoke(3);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(EventTest, ChangesDuringInvokeDoNotDisturbTheCallInProgress) {
    Event<> fired;
    std::vector<char> order;
    // Declared before the first handler, which captures it by reference; it gets its value from
    // the second Add, before Invoke reads it.
    EventToken second;
    fired.Add([&] {
        order.push_back('a');
        fired.Remove(second);
        fired.Add([&] { order.push_back('n'); });
    });
    second = fired.Add([&] { order.push_back('b'); });
    fired.Invoke();
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'})) << "removed one still runs, added one waits";
    order.clear();
    fired.Invoke();
    EXPECT_EQ(order, (std::vector<char>{'a', 'n'}));
}

TEST(EventTest, NestedInvokeSeesRemovalsMadeBeforeIt) {
    Event<int> e;
    std::vector<int> calls;
    EventToken tail;
    e.Add([&](int depth) {
        calls.push_back(depth);
        // Only depth 0 invokes again, which stops the recursion.
        if (depth == 0) {
            e.Remove(tail);
            e.Invoke(1);
        }
    });
    tail = e.Add([&](int depth) { calls.push_back(100 + depth); });
    e.Invoke(0);
    // The outer call records 0, the nested one 1 without the removed tail, and then the outer call
    // still reaches tail, giving 100.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 100}));
}

TEST(LogTest, CaptureSeesLevelsAndMessages) {
    LogCapture capture;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    // A part of the text is enough, as care is found in careful, but the level must match too.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "care"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "hello"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
