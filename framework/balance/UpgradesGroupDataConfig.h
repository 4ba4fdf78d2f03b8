/*
 * Holds an ordered list of upgrade configurations, read from settings under one key, and answers
 * whether an id is in it.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/balance/UpgradePropertyDataConfig.h"
#include "framework/settings/SettingsReader.h"

namespace OrvexCore::Game::Balance {

// The upgrade properties one upgrades window lists, in their order.
class UpgradesGroupDataConfig {
public:
    std::vector<UpgradePropertyDataConfig> propertyConfigs;

    // Compares ids exactly, one after another; an empty list gives false.
    bool Has(std::string_view id) const {
        return std::any_of(propertyConfigs.begin(), propertyConfigs.end(),
                           [id](const UpgradePropertyDataConfig& config) { return config.id == id; });
    }

    void Read(const Settings::SettingsReader& reader) { reader.Field("propertyConfigs", propertyConfigs); }
};

}  // namespace OrvexCore::Game::Balance
