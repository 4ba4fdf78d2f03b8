#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "framework/settings/Settings.h"

namespace OrvexCore::Game::Controls {

// Tunings of the one-axis slide control, by id: the asset "Settings/SlideControlSettings".
class SlideControlSettings : public Game::Settings::Settings<SlideControlSettings> {
public:
    struct Settings {
        std::string id;
        // How far the finger moved in one update (viewport units) ...
        engine::Vector2 sensitivityDeltaInput{0.0f, 1.0f};
        // ... maps to this factor on that movement.
        engine::Vector2 sensitivityDeltaOutput{1.0f, 10.0f};
        bool clampOffset = true;
        engine::Vector2 offsetMinMax{-4.0f, 4.0f};
        void Read(const Game::Settings::SettingsReader& reader);
    };

    std::vector<Settings> settings;

    // The first entry with that id, or null.
    const Settings* GetById(const std::string& id) const;
    void Read(const Game::Settings::SettingsReader& reader);
};

}  // namespace OrvexCore::Game::Controls
