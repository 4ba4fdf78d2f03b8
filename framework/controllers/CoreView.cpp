/*
 * Takes the base class's members first, then the hub, which is required.
 */
#include "framework/controllers/CoreView.h"

#include "engine/di/Injector.h"

namespace OrvexCore::Game::Views {

void CoreView::InjectMembers(engine::Injector& injector) {
    InjCoreBehaviour::InjectMembers(injector);
    injector.Get(hub);
}

}  // namespace OrvexCore::Game::Views
