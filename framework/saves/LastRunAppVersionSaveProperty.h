#pragma once

#include "framework/saves/AppVersion.h"
#include "framework/saves/SaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// The application version of the previous run; on a first run, the current version.
class LastRunAppVersionSaveProperty : public SaveProperty<std::string> {
public:
    using SaveProperty::SaveProperty;

    std::string key() const override { return "LastRunAppVersion"; }
    std::string defaultValue() override { return Misc::AppVersion::version(); }
};

}  // namespace OrvexCore::Game::SaveProperties
