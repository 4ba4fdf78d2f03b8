#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/economy/UpgradeShopItem.h"

namespace engine {
class DataDocument;
}

namespace hotel {

class UpgradeCatalog;

// The upgrade shop's entries, read once from designer data (JSON) in display order. An entry naming an
// upgrade without an asset or a place the hotel does not have, or with a value that cannot be used, is
// logged with the file, the entry and the key and left out, so the rest of the shop still sells.
class UpgradeShopItemCatalog {
public:
    // Reads {"items": [{"Name", "Id", "Icon", "Price": {"StartValue", "Step", "Formula"},
    // "RequiredPlace" (optional), "Upgrades": [upgrade ids]}]}; upgrades are resolved in `upgrades`,
    // which must outlive the entries.
    bool LoadFile(const std::string& path, UpgradeCatalog& upgrades);
    bool LoadText(std::string_view text, const std::string& source, UpgradeCatalog& upgrades);

    // Copies: each scene keeps its own, so that the model cache never outlives the scene's controller.
    const std::vector<UpgradeShopItem>& items() const { return _items; }

private:
    static constexpr const char* kSkipped = "the entry is skipped";
    bool Read(const engine::DataDocument& document, UpgradeCatalog& upgrades);

    std::vector<UpgradeShopItem> _items;
};

}  // namespace hotel
