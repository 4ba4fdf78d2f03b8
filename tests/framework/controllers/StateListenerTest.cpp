/*
 * Tests of listeners that compare each newly set state with one id of their own. The plain
 * listener answers true or false for every switch it hears, while the scene component raises its
 * event only on a match. The tests dispatch the switch signal on the hub directly, so no state
 * machine is needed, and check that subscriptions end cleanly whichever side goes first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "framework/controllers/StateListener.h"
#include "framework/controllers/StateListenerMB.h"
#include "framework/controllers/StateMachineSignals.h"
#include "framework/signals/SignalHub.h"

namespace {

using OrvexCore::Game::Misc::OCSgnl::StateMachineSignals;
using OrvexCore::Game::States::State;
using OrvexCore::Game::States::StateListener;
using OrvexCore::Game::States::StateListenerMB;

struct Named : State {
    explicit Named(std::string name) : _name(std::move(name)) {}
    std::string id() const override { return _name; }
    std::string _name;
};

TEST(StateListenerTest, ReportsWhetherTheNewStateIsItsOwn) {
    OrvexSignals::SignalHub hub("Scene");
    StateListener listener(hub, "Game");
    std::vector<bool> answers;
    listener.onStateSet.On([&](bool isSet) { answers.push_back(isSet); });
    listener.EnableListen(true);
    // Enabling twice must not subscribe twice, or each dispatch would be answered two times.
    listener.EnableListen(true);

    Named game("Game"), menu("Menu");
    auto& sw = hub.Get<StateMachineSignals::Switch>();
    sw.Dispatch(&game);
    sw.Dispatch(&menu);
    listener.EnableListen(false);
    // Sent after listening was switched off, so the answers stay at two.
    sw.Dispatch(&game);

    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST(StateListenerTest, ALeavingListenerUnsubscribesWhicheverGoesFirst) {
    OrvexSignals::SignalHub hub("Scene");
    {
        // The inner scope destroys the listener while it still listens; its destructor has to take
        // the subscription count from 1 back to 0.
        StateListener listener(hub, "Game");
        listener.EnableListen(true);
        EXPECT_EQ(hub.Get<StateMachineSignals::Switch>().count(), 1);
    }
    EXPECT_EQ(hub.Get<StateMachineSignals::Switch>().count(), 0);

    // Held by pointer so that the hub can be destroyed before its listener.
    auto early = std::make_unique<OrvexSignals::SignalHub>("Gone");
    StateListener outliving(*early, "Game");
    outliving.EnableListen(true);
    early.reset();
    // The hub is gone by now, so this call must not reach into it.
    outliving.EnableListen(false);
}

TEST(StateListenerMBTest, RunsItsSceneEventsOnlyWhileEnabled) {
    engine::Engine engine;
    OrvexSignals::SignalHub hub("Scene");
    auto* component = engine.CreateGameObject("Listener")->AddComponent<StateListenerMB>();
    component->hub = &hub;
    component->stateId = "Game";
    int events = 0;
    component->onStateSet.Add([&] { ++events; });
    // Called once the hub and the id are set; from here on the component hears switches.
    component->Construct();

    Named game("Game"), menu("Menu");
    auto& sw = hub.Get<StateMachineSignals::Switch>();
    sw.Dispatch(&game);
    sw.Dispatch(&menu);
    // Menu is heard as well but does not match, so only Game counts.
    EXPECT_EQ(events, 1);

    component->SetEnabled(false);
    sw.Dispatch(&game);
    EXPECT_EQ(events, 1);

    // Enabling subscribes again without another Construct.
    component->SetEnabled(true);
    sw.Dispatch(&game);
    EXPECT_EQ(events, 2);
}

}  // namespace
