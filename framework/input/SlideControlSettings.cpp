/*
 * Looks up slide tunings by id with a linear search and loads the list, and each entry's fields,
 * through the settings reader.
 */
#include "framework/input/SlideControlSettings.h"

namespace OrvexCore::Game::Controls {

// The pointer refers into `settings`, so it is valid only while that vector is not changed.
const SlideControlSettings::Settings* SlideControlSettings::GetById(const std::string& id) const {
    for (const Settings& entry : settings)
        if (entry.id == id) return &entry;
    return nullptr;
}

void SlideControlSettings::Read(const Game::Settings::SettingsReader& r) {
    r.Field("settings", settings);
}

void SlideControlSettings::Settings::Read(const Game::Settings::SettingsReader& r) {
    r.Field("id", id);
    r.Field("sensitivityDeltaInput", sensitivityDeltaInput);
    r.Field("sensitivityDeltaOutput", sensitivityDeltaOutput);
    r.Field("clampOffset", clampOffset);
    // The slider clamps with x as the lower and y as the upper limit, so x must not exceed y.
    r.Field("offsetMinMax", offsetMinMax);
}

}  // namespace OrvexCore::Game::Controls
