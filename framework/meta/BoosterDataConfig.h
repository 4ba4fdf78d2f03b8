#pragma once

#include <string>

#include "framework/settings/SettingsReader.h"

namespace OrvexCore::Game::Meta {

// A designer-authored booster: its texts and icon, what a paid-out video gives, what a new player owns
// and its strength, handed to its runner.
class BoosterDataConfig {
public:
    std::string id;
    std::string label;
    std::string description;
    std::string icon;
    int earnAmount = 1;
    int startAmount = 0;
    float value = 0.0f;

    void Read(const Game::Settings::SettingsReader& r) {
        r.Field("id", id);
        r.Field("label", label);
        r.Field("description", description);
        r.Field("icon", icon);
        r.Field("earnAmount", earnAmount);
        r.Field("startAmount", startAmount);
        r.Field("value", value);
    }
};

}  // namespace OrvexCore::Game::Meta
