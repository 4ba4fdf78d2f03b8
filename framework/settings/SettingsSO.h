#pragma once

namespace OrvexCore::Game::Settings {

// Base of every settings asset class.
class SettingsSO {
public:
    virtual ~SettingsSO() = default;
};

}  // namespace OrvexCore::Game::Settings
