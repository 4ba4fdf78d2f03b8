/*
 * Loads an upgrade property from a data asset, handing its price and value curves to their own
 * Read; the optional milestone curve goes through a small adapter.
 */
#include "framework/balance/UpgradePropertyDataConfig.h"

#include "framework/settings/SettingsReader.h"

namespace OrvexCore::Game::Balance {

void UpgradePropertyDataConfig::Read(const Settings::SettingsReader& reader) {
    reader.Field("id", id);
    reader.Field("enableAppearance", enableAppearance);
    reader.Field("ownView", ownView);
    reader.Field("viewTemplate", viewTemplate);
    reader.Field("caption", caption);
    reader.Field("description", description);
    reader.Field("icon", icon);
    reader.Field("maxLevel", maxLevel);
    reader.Field("enablePrice", enablePrice);
    reader.Field("priceConfig", priceConfig);
    reader.Field("valueConfig", valueConfig);
    reader.Field("enableMilestone", enableMilestone);
    // The reader only calls a section's Read for a field that is there, so this tells "none" apart.
    struct PresentCurve {
        std::optional<GameBalancePropertyConfig>* target;
        void Read(const Settings::SettingsReader& fields) {
            // Creates the curve first, because an empty optional has no object to read into.
            target->emplace();
            (*target)->Read(fields);
        }
    } milestones{&milestoneConfig};
    // Cleared before reading, so a config that is read again without this field does not keep its
    // old milestones.
    milestoneConfig.reset();
    reader.Field("milestoneConfig", milestones);
}

}  // namespace OrvexCore::Game::Balance
