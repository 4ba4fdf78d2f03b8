/*
 * Builds a scene's controllers through the dependency container and checks that they are connected
 * and react to state changes. The state machine, the runner and the listener share one signal hub;
 * a switch to another state turns the UI controller off and calls the listener. Bindings come
 * first, then Start and Initialize, and after that the objects are resolved and examined.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "framework/controllers/ControllerSwitchableByState.h"
#include "framework/controllers/RoutineRunner.h"
#include "framework/controllers/SceneStateHandler.h"
#include "framework/controllers/StateListenerMB.h"
#include "framework/controllers/StateMachine.h"
#include "framework/signals/SignalHub.h"

namespace {

using namespace OrvexCore::Game;

struct Menu : States::State {
    std::string id() const override { return "Menu"; }
};
// The id differs from the type's name: code switches to the type Play, while controllers and
// listeners match the text Game.
struct Play : States::State {
    std::string id() const override { return "Game"; }
};
// The first type in the list is the state the machine starts in, here Menu.
struct GameStates : States::StateMachine<Menu, Play> {};

class MenuUi : public Controllers::ControllerSwitchableByState {
public:
    MenuUi() {
        AddActivationStates({"Menu"});
        AddDeactivationStates({"Game"});
    }
};

// A scene context as the framework's composition binds it: the scene hub, the event provider, the state
// handler with a switchable, the routine runner and a state machine.
TEST(ControllerInjectionTest, TheContainerWiresTheControllersAndStartsTheMachine) {
    // Created first, so that errors from the wiring itself count in the final check.
    engine::LogCapture log;
    engine::Engine engine;
    OrvexSignals::SignalHub hub("Scene");
    engine::Container container(&engine, "Scene");
    container.BindInstance(hub);
    container.Bind<Behaviours::SceneEventProvider>().FromNewComponentOnNewGameObject().AsSingle();
    // The interface and the class lead to one shared object, so the MenuUi resolved below is the
    // one the state handler switches.
    container.Bind<Controllers::ISwitchableByState, MenuUi>().To<MenuUi>().AsSingle();
    container.Bind<Controllers::SceneStateHandler>().AsSingle().NonLazy();
    container.Bind<Controllers::RoutineRunner>().AsSingle();
    container.Bind<GameStates>().AsSingle().NonLazy();
    container.Start();
    container.Initialize();

    auto& ui = container.Resolve<MenuUi>();
    auto& states = container.Resolve<GameStates>();
    auto& runner = container.Resolve<Controllers::RoutineRunner>();
    EXPECT_EQ(states.hub, &hub);
    EXPECT_EQ(states.state()->id(), "Menu");
    EXPECT_TRUE(ui.isActive());
    EXPECT_EQ(runner.hub, &hub);
    EXPECT_TRUE(runner.uep);

    auto* listener = engine.CreateGameObject("Listener")->AddComponent<States::StateListenerMB>();
    // The id and the callback are set before the injection, so the listener is complete when it
    // gets its hub. It was created outside the container and receives nothing until Inject is
    // called.
    listener->stateId = "Game";
    int heard = 0;
    listener->onStateSet.Add([&] { ++heard; });
    container.Inject(*listener);
    EXPECT_EQ(listener->hub, &hub);

    states.SetState<Play>();
    EXPECT_FALSE(ui.isActive());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
