/*
 * Turns the "items" list of a JSON document into shop entries. Both loaders open a document and
 * pass it to Read, which checks each entry, resolves its upgrade identifiers to pointers in the
 * given catalog and appends it only when everything fits. A bad entry is reported and skipped,
 * while a missing list ends the read at once.
 */
#include "game/economy/UpgradeShopItemCatalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/data/DataDocument.h"
#include "game/core/PlaceId.h"
#include "game/economy/UpgradeCatalog.h"

namespace hotel {

namespace {

bool IsKnownPlace(const std::string& id) {
    return std::find(PlaceId::All.begin(), PlaceId::All.end(), id) != PlaceId::All.end();
}

bool ReadPrice(const engine::DataReader& entry, UpgradeProperty& price) {
    const nlohmann::json* object = entry.object();
    auto it = object->find("Price");
    if (it == object->end() || !it->is_object()) {
        entry.Report(entry.PathOf("Price"), "is missing or not an object");
        return false;
    }
    // The nested reader carries the path of the price section, so its reports name the key inside
    // this entry.
    const engine::DataReader section = entry.At(*it, entry.PathOf("Price"));
    return section.Required("StartValue", price.StartValue) && section.Required("Step", price.Step) &&
           section.Required("Formula", price.Formula);
}

}  // namespace

bool UpgradeShopItemCatalog::LoadFile(const std::string& path, UpgradeCatalog& upgrades) {
    engine::DataDocument document("Shop items", kSkipped);
    return document.LoadFile(path) && Read(document, upgrades);
}

bool UpgradeShopItemCatalog::LoadText(std::string_view text, const std::string& source,
                                      UpgradeCatalog& upgrades) {
    engine::DataDocument document("Shop items", kSkipped);
    return document.LoadText(text, source) && Read(document, upgrades);
}

// Entries are appended to those already held, so a second load extends the list instead of
// replacing it.
bool UpgradeShopItemCatalog::Read(const engine::DataDocument& document, UpgradeCatalog& upgrades) {
    const engine::DataReader root = document.Root();
    auto list = document.json().find("items");
    if (list == document.json().end() || !list->is_array()) {
        root.Report("items", "is missing or not a list");
        return false;
    }
    for (std::size_t index = 0; index < list->size(); ++index) {
        const nlohmann::json& value = (*list)[index];
        const std::string path = "items[" + std::to_string(index) + "]";
        if (!value.is_object()) {
            root.Report(path, "is not an object");
            continue;
        }
        const engine::DataReader entry = root.At(value, path);
        UpgradeShopItem item;
        std::vector<std::string> upgradeIds;
        std::string requiredPlace;
        // The chain stops at the first value that fails, so the later keys of that entry are not
        // read or reported.
        const bool read = entry.Required("Name", item.Name) && entry.Field("Id", item._id) &&
                          entry.Field("Icon", item._icon) && ReadPrice(entry, item._price) &&
                          entry.Field("RequiredPlace", requiredPlace) &&
                          entry.Required("Upgrades", upgradeIds);
        if (!read) continue;
        // An entry without an identifier goes by its display name.
        if (item._id.empty()) item._id = item.Name;
        if (!requiredPlace.empty()) {
            if (!IsKnownPlace(requiredPlace)) {
                entry.Report(entry.PathOf("RequiredPlace"),
                             "(\"" + requiredPlace + "\") names no known place");
                continue;
            }
            item._hasRequiredPlace = true;
            item._requiredPlace = requiredPlace;
        }
        bool known = !upgradeIds.empty();
        if (!known) entry.Report(entry.PathOf("Upgrades"), "is empty");
        // One unknown identifier drops the whole entry: with three listed and the second unknown,
        // the first is already in the local item, but that item is never stored.
        for (std::size_t i = 0; i < upgradeIds.size() && known; ++i) {
            Upgrade* upgrade = upgrades.Find(upgradeIds[i]);
            if (!upgrade) {
                entry.Report(entry.PathOf("Upgrades") + "[" + std::to_string(i) + "]",
                             "(\"" + upgradeIds[i] + "\") names no known upgrade");
                known = false;
                break;
            }
            // The entry keeps a pointer into the upgrade catalog. Its deque leaves existing
            // elements in place when more are added at the end.
            item._upgrades.push_back(upgrade);
        }
        if (!known) continue;
        _items.push_back(std::move(item));
    }
    // The result reflects the reported errors, not the number of entries kept, so usable items can
    // be present even when this is false.
    return root.errors() == 0;
}

}  // namespace hotel
