#pragma once

#include "framework/settings/SettingsResources.h"
#include "framework/settings/SettingsSO.h"

namespace OrvexCore::Game::Settings {

// Base of a settings class T: `def` is the asset of T, read on first use. T holds its built-in defaults
// and reads its fields with `void Read(const SettingsReader&)`.
template <class T>
class Settings : public SettingsSO {
public:
    static T& def() { return SettingsResources::Shared().template Get<T>(); }
};

}  // namespace OrvexCore::Game::Settings
