/*
 * Binds a saved bool to the key "Haptic" with true as its default; the store is either injected or
 * passed in.
 */
#pragma once

#include "framework/saves/TheSaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// The player's haptic feedback switch.
class HapticEnabledSaveProperty : public TheSaveProperty<bool> {
public:
    HapticEnabledSaveProperty() : TheSaveProperty<bool>("Haptic", true) {}
    explicit HapticEnabledSaveProperty(engine::SaveStore& store)
        : TheSaveProperty<bool>(store, "Haptic", true) {}
};

}  // namespace OrvexCore::Game::SaveProperties
