/*
 * Tests of controllers that switch on and off with a scene's state. A small subclass writes
 * "+name" or "-name" to a shared journal for each switch its base class lets through, so order and
 * number of switches can be compared as one list. The fixture wires a state machine and a handler
 * to one signal hub: setting a state dispatches a signal, the handler hears it and switches its
 * controllers. The handler has to be constructed before the machine is initialized, or the first
 * state would pass unheard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "framework/controllers/ControllerSwitchableByState.h"
#include "framework/controllers/ObjectContextSwitchableTunnel.h"
#include "framework/controllers/SceneStateHandler.h"
#include "framework/controllers/StateMachine.h"
#include "framework/controllers/StateMachineSignals.h"
#include "framework/signals/SignalHub.h"

namespace {

using OrvexCore::Game::Controllers::ControllerSwitchableByState;
using OrvexCore::Game::Controllers::ObjectContextSwitchableTunnel;
using OrvexCore::Game::Controllers::SceneStateHandler;
using OrvexCore::Game::States::State;
using OrvexCore::Game::States::StateMachine;

// Records its switches into a shared journal.
class Switchable : public ControllerSwitchableByState {
public:
    // The journal is borrowed and has to outlive the object. The priority is assigned in the body
    // because an inherited member cannot appear in this initializer list.
    Switchable(std::string name, std::vector<std::string>* journal, int priority = 0)
        : _name(std::move(name)), _journal(journal) {
        _priority = priority;
    }

protected:
    // Called by the base class only for calls that it accepts, so a refused repeat leaves no
    // journal entry.
    void ActivateInternal() override { _journal->push_back("+" + _name); }
    void DeactivateInternal() override { _journal->push_back("-" + _name); }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

struct Menu : State {
    std::string id() const override { return "Menu"; }
};
struct Game : State {
    std::string id() const override { return "Game"; }
};
struct GameStates : StateMachine<Menu, Game> {};

TEST(ControllerSwitchableByStateTest, RepeatedCallsCountOnceUnlessAllowed) {
    std::vector<std::string> journal;
    Switchable s("s", &journal);
    // The object starts inactive, so this call is refused as a repeat and deactivateCount is still
    // 0 below.
    s.Deactivate();
    s.Activate();
    s.Activate();
    EXPECT_EQ(s.activateCount(), 1);
    EXPECT_EQ(s.deactivateCount(), 0);
    EXPECT_TRUE(s.isActive());

    // With the check off, repeats run in full: activations go from 1 to 2 and deactivations from 0
    // to 2, which gives the four journal entries.
    s.SetDenyMultipleCall(false);
    s.Activate();
    s.Deactivate();
    s.Deactivate();
    EXPECT_EQ(s.activateCount(), 2);
    EXPECT_EQ(s.deactivateCount(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"+s", "+s", "-s", "-s"}));
}

TEST(ControllerSwitchableByStateTest, StateListsKeepEachIdOnceAndWarnOnRepeats) {
    std::vector<std::string> journal;
    Switchable s("s", &journal);
    EXPECT_FALSE(s.HasActivationState("A"));

    engine::LogCapture log;
    // The second "A" of this one list causes the single warning expected below; it is dropped, not
    // stored twice.
    s.AddActivationStates({"A", "A"});
    s.AddActivationStates({"B"});
    s.AddDeactivationStates({"C"});

    EXPECT_TRUE(s.HasActivationState("A"));
    EXPECT_TRUE(s.HasActivationState("B"));
    EXPECT_FALSE(s.HasActivationState("C"));
    EXPECT_TRUE(s.HasDeactivationState("C"));
    // A fatal check, because the next lines index the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].message, "Already has state A");
}

// A scene with a state machine, its handler and three switchables.
class SceneStates : public ::testing::Test {
protected:
    void SetUp() override {
        ui.AddActivationStates({"Menu"});
        ui.AddDeactivationStates({"Game"});
        player.AddActivationStates({"Game"});
        player.AddDeactivationStates({"Menu"});
        // The camera has no deactivation state and is left out of the handler's list below; only
        // the tunnel test adds it.
        camera.AddActivationStates({"Game"});
        handler.hub = &hub;
        handler.switchablesByState = {&ui, &player};
        handler.Construct();
        states.hub = &hub;
    }

    engine::LogCapture log;
    // Members are destroyed in reverse order, so the hub and the switchables outlive the handler
    // and the machine that point to them.
    OrvexSignals::SignalHub hub{"Scene"};
    std::vector<std::string> journal;
    Switchable ui{"ui", &journal};
    Switchable player{"player", &journal, 1};
    Switchable camera{"camera", &journal, 5};
    SceneStateHandler handler;
    GameStates states;
};

TEST_F(SceneStates, ASwitchDeactivatesThenActivatesByPriority) {
    ObjectContextSwitchableTunnel tunnel;
    tunnel.sceneStateHandler = &handler;
    // The ui is already in the handler's list and must not be added again: ui, player and camera
    // make 3.
    tunnel.switchableByStates = {&camera, &ui};
    tunnel.Construct();
    EXPECT_EQ(handler.switchables().size(), 3u);

    states.Initialize();
    states.SetState<Game>();

    // Menu gives only "+ui", since the player is already inactive. Game first deactivates the ui,
    // then activates by falling priority: camera with 5 before player with 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"+ui", "-ui", "+camera", "+player"}));
}

TEST_F(SceneStates, TheMachineStartsInItsFirstStateAndAnnouncesEachSwitch) {
    std::vector<std::string> heard;
    // Subscribed before Initialize, because entering the first state is announced too.
    hub.Get<OrvexCore::Game::Misc::OCSgnl::StateMachineSignals::Switch>().On(
        [&](State* s) { heard.push_back(s->id()); });

    states.Initialize();
    ASSERT_NE(states.state(), nullptr);
    EXPECT_EQ(states.state()->id(), "Menu");
    states.SetState<Game>();

    EXPECT_EQ(heard, (std::vector<std::string>{"Menu", "Game"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[State Machine] Set state: <b>Menu</b>"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[State Machine] Set state: <b>Game</b>"));
}

TEST_F(SceneStates, SwitchingToTheCurrentOrAnUnknownStateLogsAndDispatchesNothing) {
    // Not among the states GameStates is declared with, so the machine has no instance of it to
    // switch to.
    struct Elsewhere : State {
        std::string id() const override { return "Elsewhere"; }
    };
    int switches = 0;
    hub.Get<OrvexCore::Game::Misc::OCSgnl::StateMachineSignals::Switch>().On([&](State*) { ++switches; });

    states.SetState<Elsewhere>();
    // Before Initialize there is no current state, and a failed switch must not create one.
    EXPECT_EQ(states.state(), nullptr);
    states.Initialize();
    // Drops the messages logged so far, so the two entries checked below come from the next two
    // calls alone.
    log.Clear();
    states.SetState<Menu>();
    states.SetState<Elsewhere>();

    // The one dispatch is Initialize entering Menu; none of the three SetState calls adds to it.
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(states.state()->id(), "Menu");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "State Menu is already set.");
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[1].message, "Couldn't find a state");
}

}  // namespace
