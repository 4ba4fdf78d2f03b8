/*
 * Links the joystick controller to its agents: it subscribes to the three controller signals and,
 * on each, reads the controller's current fields and hands them on. What an agent receives depends
 * on which interface it implements, found by dynamic_cast. Fixed joysticks work in pairs, a screen
 * agent and the world agents that share its id.
 */
#include "framework/input/JoystickPresenter.h"

#include "engine/di/Container.h"
#include "framework/input/IFixedJoystickScreenAgent.h"
#include "framework/input/IFixedJoystickWorldAgent.h"
#include "framework/input/IJoystickScreenAgent.h"
#include "framework/input/IJoystickWorldAgent.h"
#include "framework/input/JoystickController.h"

namespace OrvexCore::Game::Controls {

JoystickPresenter::~JoystickPresenter() {
    // Construct adds the callbacks in the order down, drag, up, and the indexes below rely on it.
    // Without a controller none were added.
    if (!controller || _callbacks.size() != 3) return;
    controller->onDown.Off(_callbacks[0]);
    controller->onDrag.Off(_callbacks[1]);
    controller->onUp.Off(_callbacks[2]);
}

void JoystickPresenter::Inject(engine::Injector& injector) {
    injector.Get(controller);
    injector.GetAll(agents);
}

void JoystickPresenter::Construct() {
    // Agents start in the idle state, even when there is no controller to drive them.
    for (IJoystickAgent* agent : agents) agent->JoystickStopUsing();
    if (!controller) return;
    _callbacks.push_back(controller->onDown.On([this] { OnDown(); }));
    _callbacks.push_back(controller->onDrag.On([this] { OnDrag(); }));
    _callbacks.push_back(controller->onUp.On([this] { OnUp(); }));
}

// Also runs each time the origin follows the finger, so agents can be told to start several times
// in one touch. Screen agents get their position before they are told to start.
void JoystickPresenter::OnDown() {
    for (IJoystickAgent* agent : agents) {
        if (auto* screen = dynamic_cast<IJoystickScreenAgent*>(agent))
            screen->UpdateJoystickPosition(controller->downPosition);
        agent->JoystickStartUsing();
    }
    OnDrag();
}

// The first matching interface wins, so an agent that is both a screen and a world agent gets only
// the screen direction.
void JoystickPresenter::OnDrag() {
    for (IJoystickAgent* agent : agents) {
        if (auto* screen = dynamic_cast<IJoystickScreenAgent*>(agent)) {
            screen->UpdateJoystickDirection(controller->screenDirection);
        } else if (auto* world = dynamic_cast<IJoystickWorldAgent*>(agent)) {
            world->UpdateJoystickDirection(controller->worldDirection);
        } else if (auto* fixed = dynamic_cast<IFixedJoystickScreenAgent*>(agent)) {
            // A fixed stick reacts only if the touch's origin lies inside it. Its world agents
            // have no branch of their own and are reached only through it.
            if (!fixed->IsPointerInside(controller->downPosition)) continue;
            fixed->UpdateJoystickDirection(controller->screenDirection);
            for (IJoystickAgent* other : agents) {
                auto* steered = dynamic_cast<IFixedJoystickWorldAgent*>(other);
                if (steered && steered->id() == fixed->id())
                    steered->UpdateJoystickDirection(controller->worldDirection);
            }
        }
    }
}

void JoystickPresenter::OnUp() {
    for (IJoystickAgent* agent : agents) agent->JoystickStopUsing();
}

}  // namespace OrvexCore::Game::Controls
