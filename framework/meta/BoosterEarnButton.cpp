/*
 * Passes the click on by booster id; the controller is set here because Construct wires clicks
 * only when it exists.
 */
#include "framework/meta/BoosterEarnButton.h"

#include "framework/meta/BoostersController.h"

namespace OrvexCore::Game::Meta {

void BoosterEarnButton::action() {
    controller->Earn(_dataConfig.id);
}

}  // namespace OrvexCore::Game::Meta
