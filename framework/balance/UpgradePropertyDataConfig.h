#pragma once

#include <optional>
#include <string>

#include "framework/balance/GameBalancePropertyConfig.h"

namespace OrvexCore::Game::Settings {
class SettingsReader;
}

namespace OrvexCore::Game::Balance {

// A designer-authored upgrade property: its texts and icon, its maximum level and the balance curves of
// its price, its value and (optionally) its milestones. `viewTemplate` and `icon` name a template and an
// icon by identifier.
class UpgradePropertyDataConfig {
public:
    std::string id;
    bool enableAppearance = false;
    bool ownView = false;
    std::string viewTemplate;
    std::string caption;
    std::string description;
    std::string icon;
    // 0 or less: no maximum.
    int maxLevel = 0;
    bool enablePrice = true;
    GameBalancePropertyConfig priceConfig;
    GameBalancePropertyConfig valueConfig;
    bool enableMilestone = false;
    std::optional<GameBalancePropertyConfig> milestoneConfig;

    bool IsEnableAppearance() const { return enableAppearance; }
    bool IsOwnView() const { return ownView; }
    bool IsEnablePrice() const { return enablePrice; }
    bool IsEnableMilestone() const { return enableMilestone; }

    void Read(const Settings::SettingsReader& reader);
};

}  // namespace OrvexCore::Game::Balance
