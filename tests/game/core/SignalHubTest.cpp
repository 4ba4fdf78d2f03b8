/*
 * Checks the typed signals that game parts use to talk to each other, and the hub that hands them
 * out. A dispatch calls the handlers subscribed at that moment in order, and the tests press on
 * what happens when a handler subscribes, dispatches again or loses its owner during that time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"

namespace hotel {
namespace {

TEST(SignalHubTest, OnRunsEveryDispatchInOrderAndOnceRunsOnce) {
    Signals::EarnMoney signal;
    std::vector<int> calls;
    // Nobody listens yet, and the value is not kept for later subscribers, so no 1 appears in the
    // calls.
    signal.Dispatch(1.0f);
    signal.On([&](float v) { calls.push_back(static_cast<int>(v)); });
    signal.Once([&](float v) { calls.push_back(100 + static_cast<int>(v)); });
    auto twice = [&](float) { calls.push_back(-1); };
    signal.On(twice);
    // Subscribing the same handler again adds a second subscription, so it runs twice per
    // dispatch.
    signal.On(twice);
    signal.Dispatch(2.0f);
    signal.Dispatch(3.0f);
    EXPECT_EQ(calls, (std::vector<int>{2, 102, -1, -1, 3, -1, -1}));
    // The spent Once is gone, which leaves the first On and the two equal ones.
    EXPECT_EQ(signal.SubscriptionCount(), 3);
}

TEST(SignalHubTest, SubscribingOrDispatchingFromAHandlerIsSafe) {
    Signals::EarnMoney signal;
    std::vector<float> calls;
    signal.Once([&](float v) {
        calls.push_back(v);
        signal.On([&](float w) { calls.push_back(w * 10); });
        // The condition stops the recursion: 1 dispatches 2, and 2 would dispatch nothing more.
        if (v < 2) signal.Dispatch(v + 1);
    });
    signal.Dispatch(1.0f);
    // The outer dispatch does not reach the handler added during it, otherwise a 10 would follow
    // the 20.
    EXPECT_EQ(calls, (std::vector<float>{1.0f, 20.0f}))
        << "the nested dispatch skips the spent Once and reaches the subscription made before it";
    calls.clear();
    signal.Dispatch(5.0f);
    EXPECT_EQ(calls, (std::vector<float>{50.0f}));
}

TEST(SignalHubTest, NestedDispatchOfTheSameSignalKeepsTheOuterWalkIntact) {
    Signals::EarnMoney signal;
    std::vector<char> calls;
    signal.Once([&](float) {
        calls.push_back('A');
        signal.Dispatch(0.0f);
    });
    signal.On([&](float) { calls.push_back('B'); });
    signal.On([&](float) { calls.push_back('C'); });
    signal.Dispatch(0.0f);
    // A runs first and its nested dispatch calls B and C. The outer walk then continues with its
    // own B and C, and A is not repeated.
    EXPECT_EQ(calls, (std::vector<char>{'A', 'B', 'C', 'B', 'C'}));
    EXPECT_EQ(signal.SubscriptionCount(), 2);
}

TEST(SignalHubTest, OwnedSubscriptionsEndWithTheirOwner) {
    engine::Engine engine;
    Signals::EarnMoney signal;
    int calls = 0;
    engine::GameObject* owner = engine.CreateGameObject("View");
    signal.On(*owner, [&](float) { ++calls; });
    signal.Dispatch(1.0f);
    engine.Destroy(owner);
    // The frame lets the destruction take effect before the next dispatch.
    engine.Frame(1.0 / 60);
    signal.Dispatch(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.SubscriptionCount(), 0) << "dropped with its owner, not only skipped";
}

TEST(SignalHubTest, OneInstancePerTypePerHub) {
    engine::Engine engine;
    auto* a = engine.CreateGameObject("HubA")->AddComponent<SignalHub>();
    auto* b = engine.CreateGameObject("HubB")->AddComponent<SignalHub>();
    EXPECT_EQ(&a->Get<Signals::EarnMoney>(), &a->Get<Signals::EarnMoney>());
    EXPECT_NE(&a->Get<Signals::EarnMoney>(), &b->Get<Signals::EarnMoney>());
    int cleaning = 0, ended = 0;
    a->Get<Signals::NewCleaningRequest>().On([&](Request*) { ++cleaning; });
    a->Get<Signals::EndRequest>().On([&](Request*) { ++ended; });
    // Both request signals carry the same argument type, so only the signal's own type keeps their
    // handlers apart.
    a->Get<Signals::EndRequest>().Dispatch(nullptr);
    EXPECT_EQ(cleaning, 0);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace hotel
