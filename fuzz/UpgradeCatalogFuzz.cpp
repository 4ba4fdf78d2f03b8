// The upgrade catalogue, read from designer data.
#include "fuzz/FuzzInput.h"
#include "game/economy/UpgradeCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    hotel::UpgradeCatalog catalog;
    catalog.LoadText(fuzz::Text(data, size), "Upgrades/Upgrades.json");
    // Looks up each loaded upgrade by its own id, so any odd id that loading kept also reaches
    // Find.
    for (const auto& upgrade : catalog.upgrades()) catalog.Find(upgrade.Id());
    return 0;
}
