/*
 * Binds a saved bool to the key "Music", with true as the default when nothing has been saved yet.
 */
#pragma once

#include "framework/saves/TheSaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// The player's music switch.
class MusicEnabledSaveProperty : public TheSaveProperty<bool> {
public:
    MusicEnabledSaveProperty() : TheSaveProperty<bool>("Music", true) {}
    explicit MusicEnabledSaveProperty(engine::SaveStore& store)
        : TheSaveProperty<bool>(store, "Music", true) {}
};

}  // namespace OrvexCore::Game::SaveProperties
