/*
 * Checks the hub that owns one signal instance per class and links hubs into a tree. Get() creates
 * a signal on first use and ties it to its hub. A dispatch runs the hub's own handlers and then
 * travels down to the sub hubs, or goes by way of the parent if the signal is set to forward
 * there. Signals can also be reached by a text hash made from the class name, and those tests
 * watch both the results and the warnings in the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "framework/signals/SignalHub.h"

namespace hub_test {

using OrvexSignals::ASignal;
using OrvexSignals::SignalHub;

class Ping : public ASignal<> {};
class Score : public ASignal<int, std::string> {};
namespace inner {
struct Outer {
    struct Middle {
        class Ready : public ASignal<> {};
    };
};
// Runs during static initialisation, ahead of the tests, and concerns the struct whose nested
// signal is expected to have pluses in its hash.
inline const bool kOuterGroup = OrvexSignals::DeclareSignalGroup<Outer>();
class Elsewhere : public ASignal<> {};
}  // namespace inner

// An application hub with two scene hubs, each with a handler that records where the dispatch arrived.
class HubTree : public ::testing::Test {
protected:
    void SetUp() override {
        for (SignalHub* hub : {&root, &sceneA, &sceneB}) {
            // The hub pointer is captured by value because the loop variable changes on each pass;
            // by reference the handlers would not keep their own hub.
            hub->Get<Score>().On([this, hub](int points, const std::string& who) {
                arrivals.push_back(hub->id() + ":" + who + std::to_string(points));
            });
        }
    }

    // Must stay ahead of the two references, which are initialised by calls on it.
    SignalHub root{"Project"};
    SignalHub& sceneA = root.CreateSub("A");
    SignalHub& sceneB = root.CreateSub("B");
    std::vector<std::string> arrivals;
};

TEST_F(HubTree, ASceneSignalForwardedToTheParentRunsEverywhereAndItsOwnHandlersOnce) {
    // The dispatch starts in A, moves up to the root and comes down to the other scenes. A has
    // already run by then and is passed over, so it appears once.
    sceneA.Get<Score>().SetDispatchToParent(true);

    sceneA.Get<Score>().Dispatch(3, "x");

    EXPECT_EQ(arrivals, (std::vector<std::string>{"A:x3", "Project:x3", "B:x3"}));
}

TEST_F(HubTree, AParentDispatchReachesEveryDescendantInOrder) {
    SignalHub& nested = sceneA.CreateSub("A1");
    nested.Get<Score>().On([&](int, const std::string&) { arrivals.push_back("A1"); });

    root.Get<Score>().Dispatch(1, "y");

    // Each branch is finished before the next one starts: A1, nested under A, runs ahead of B.
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Project:y1", "A:y1", "A1", "B:y1"}));
}

TEST_F(HubTree, PropagationStopsWhereAHubDoesNotPropagateToItsSubs) {
    root.SetPropagateToSubs(false);
    root.Get<Score>().Dispatch(1, "z");
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Project:z1"}));
}

TEST_F(HubTree, ARemovedSceneHubReceivesNothingMore) {
    root.RemoveSub(sceneB);
    root.Get<Score>().Dispatch(2, "w");
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Project:w2", "A:w2"}));
    EXPECT_EQ(root.subs().size(), 1u);
}

TEST_F(HubTree, AHandlerRemovingASceneHubDuringPropagationIsSafe) {
    // Added after the recording handler, so the root is noted first. The removal then happens
    // before the dispatch goes down, and A is skipped while B is still reached.
    root.Get<Score>().On([&](int, const std::string&) { root.RemoveSub(sceneA); });
    root.Get<Score>().Dispatch(4, "v");
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Project:v4", "B:v4"}));
}

TEST(SignalHubTest, GetReturnsOneInstancePerClassAndBindingAgainLogsAnError) {
    SignalHub hub("Scene");
    Ping& first = hub.Get<Ping>();
    EXPECT_EQ(&hub.Get<Ping>(), &first);
    EXPECT_EQ(first.hub(), &hub);

    engine::LogCapture log;
    // Binding a class that is already present returns the existing instance, so its subscribers
    // are kept. Both forms, by template and by runtime type, log the error, hence two entries.
    EXPECT_EQ(&hub.Bind<Ping>(), &first);
    EXPECT_EQ(&hub.Bind(OrvexSignals::SignalType::Of<Ping>()), &first);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "Signal already registered for type hub_test.Ping");
}

TEST(SignalHubTest, ASignalsHubCanBeSetOnlyOnce) {
    SignalHub hub("Scene");
    SignalHub other("Other");
    try {
        // Get() has already tied the signal to its hub, so this is the second attempt; the first
        // hub must remain in place.
        hub.Get<Ping>().SetHub(&other);
        FAIL() << "a second hub must be refused";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Hub can be set only once. From SignalHub.");
    }
    EXPECT_EQ(hub.Get<Ping>().hub(), &hub);
}

TEST(SignalHubTest, HashesJoinNamespacesWithDotsAndNestedClassesWithPluses) {
    SignalHub hub("Scene");
    EXPECT_EQ(hub.Get<Ping>().hash(), "hub_test.Ping");
    EXPECT_EQ(hub.Get<inner::Outer::Middle::Ready>().hash(), "hub_test.inner.Outer+Middle+Ready");
    EXPECT_EQ(hub.GetSignalByHash("hub_test.Ping"), &hub.Get<Ping>());
    EXPECT_EQ(hub.GetSignalByHash("hub_test.inner.Outer+Middle+Ready"),
              &hub.Get<inner::Outer::Middle::Ready>());
}

TEST(SignalHubTest, AHashThatNamesNoSignalIsWarnedAbout) {
    SignalHub hub("Scene");
    SignalHub other("Other");
    // Makes this class's hash known through another hub. The lookup near the end then gives null
    // without a warning, whereas a hash known nowhere is warned about.
    other.Get<inner::Elsewhere>();
    hub.Get<Ping>();
    engine::LogCapture log;
    int runs = 0;
    // The hash uses dots between namespaces, so the C++ spelling matches nothing.
    EXPECT_EQ(hub.OnToHash("hub_test::Ping", OrvexSignals::Delegate<>([&] { ++runs; })), nullptr);
    hub.DispatchToHash("hub_test.Missing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No signal has the hash 'hub_test::Ping'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No signal has the hash 'hub_test.Missing'"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(hub.GetSignalByHash("hub_test.inner.Elsewhere"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "a signal of another hub is no mistake";
}

TEST(SignalHubTest, HashOperationsReachOnlySignalsOfTheMatchingKind) {
    SignalHub hub("Scene");
    int pings = 0;
    std::string scores;
    hub.Get<Score>().On([&](int n, const std::string& s) { scores += s + std::to_string(n); });
    const std::string pingHash = hub.Get<Ping>().hash();
    const std::string scoreHash = hub.Get<Score>().hash();

    // Kept in a variable so that the same delegate can be named again when it is removed.
    OrvexSignals::Delegate<> count([&] { ++pings; });
    EXPECT_NE(hub.OnToHash(pingHash, count), nullptr);
    EXPECT_NE(hub.OnceToHash(pingHash, count), nullptr);
    // The score signal passes an int and a string, so a delegate without parameters does not fit
    // and null is returned.
    EXPECT_EQ(hub.OnToHash(scoreHash, count), nullptr);

    // The first dispatch runs the On() and the Once() subscription, the second only the former,
    // which makes 3.
    hub.DispatchToHash(pingHash);
    hub.DispatchToHash(pingHash);
    hub.DispatchToHash(scoreHash, 7, std::string("s"));
    hub.DispatchToHash(scoreHash, 7);
    // Argument types must match exactly: a long is not converted to int, and the line above lacks
    // the string. Only the first of the three score dispatches arrives, leaving "s7".
    hub.DispatchToHash(scoreHash, 7L, std::string("wrong type"));
    EXPECT_EQ(pings, 3);
    EXPECT_EQ(scores, "s7");

    hub.OffFromHash(pingHash, count);
    hub.DispatchToHash(pingHash);
    EXPECT_EQ(pings, 3);
}

TEST(SignalHubTest, DispatchToHashIgnoresASignalThatForwardsToItsParent) {
    SignalHub hub("Scene");
    int runs = 0;
    hub.Get<Ping>().On([&] { ++runs; });
    hub.Get<Ping>().SetDispatchToParent(true);
    // Once the signal is set to forward to its parent, a dispatch by hash does not even run the
    // handler on this hub.
    hub.DispatchToHash(hub.Get<Ping>().hash());
    EXPECT_EQ(runs, 0);
}

}  // namespace hub_test
