/*
 * Binds a saved bool to the key "Sounds", which is true by default, so sounds are on until the
 * player's choice is saved.
 */
#pragma once

#include "framework/saves/TheSaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// The player's sounds switch.
class SoundsEnabledSaveProperty : public TheSaveProperty<bool> {
public:
    SoundsEnabledSaveProperty() : TheSaveProperty<bool>("Sounds", true) {}
    explicit SoundsEnabledSaveProperty(engine::SaveStore& store)
        : TheSaveProperty<bool>(store, "Sounds", true) {}
};

}  // namespace OrvexCore::Game::SaveProperties
