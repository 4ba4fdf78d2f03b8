/*
 * Fills a catalogue of upgrades from JSON and finds them by identifier. Both loaders hand a parsed
 * document to Read, which checks the entries one by one. A bad entry is reported and skipped, so
 * the good ones around it are still stored.
 */
#include "game/economy/UpgradeCatalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/data/DataDocument.h"
#include "game/core/UpgradeIds.h"

namespace hotel {

namespace {

// The match is exact, including case.
bool IsKnownId(const std::string& id) {
    return std::find(UpgradeIds::UpgradesDropdown.begin(), UpgradeIds::UpgradesDropdown.end(), id) !=
           UpgradeIds::UpgradesDropdown.end();
}

}  // namespace

bool UpgradeCatalog::LoadFile(const std::string& path) {
    engine::DataDocument document("Upgrades", kSkipped);
    // Read runs only if the document loaded.
    return document.LoadFile(path) && Read(document);
}

bool UpgradeCatalog::LoadText(std::string_view text, const std::string& source) {
    engine::DataDocument document("Upgrades", kSkipped);
    return document.LoadText(text, source) && Read(document);
}

bool UpgradeCatalog::Read(const engine::DataDocument& document) {
    const engine::DataReader root = document.Root();
    auto list = document.json().find("upgrades");
    if (list == document.json().end() || !list->is_array()) {
        root.Report("upgrades", "is missing or not a list");
        return false;
    }
    for (std::size_t index = 0; index < list->size(); ++index) {
        const nlohmann::json& value = (*list)[index];
        // The index goes into the path so that a report points at its entry, such as upgrades[2]
        // for the third.
        const std::string path = "upgrades[" + std::to_string(index) + "]";
        if (!value.is_object()) {
            root.Report(path, "is not an object");
            continue;
        }
        const engine::DataReader entry = root.At(value, path);
        Upgrade upgrade;
        if (!entry.Required("Id", upgrade.UpgradeSelect.Text)) continue;
        if (!IsKnownId(upgrade.Id())) {
            entry.Report(entry.PathOf("Id"), "(\"" + upgrade.Id() + "\") names no known upgrade");
            continue;
        }
        // The identifier is the starting name, set before the Name field is read.
        upgrade.Name = upgrade.Id();
        // The chain stops at the first field that fails, so later fields of that entry are not
        // read.
        const bool read = entry.Field("Name", upgrade.Name) &&
                          entry.Required("StartValue", upgrade.Property.StartValue) &&
                          entry.Required("Step", upgrade.Property.Step) &&
                          entry.Required("Formula", upgrade.Property.Formula) &&
                          entry.Required("MaxLevel", upgrade.MaxLevel);
        if (!read) continue;
        if (upgrade.MaxLevel < 0) {
            entry.Report(entry.PathOf("MaxLevel"), "must be at least 0");
            continue;
        }
        // The first entry with an identifier wins. The list is not cleared between loads, so
        // entries from an earlier load count as well.
        if (Find(upgrade.Id())) {
            entry.Report(entry.PathOf("Id"), "(\"" + upgrade.Id() + "\") has a second asset");
            continue;
        }
        _upgrades.push_back(std::move(upgrade));
    }
    // A false result can still leave valid upgrades in the catalogue.
    return root.errors() == 0;
}

const Upgrade* UpgradeCatalog::Find(std::string_view id) const {
    for (const Upgrade& upgrade : _upgrades)
        if (upgrade.Id() == id) return &upgrade;
    // An unknown identifier gives null, which callers must check.
    return nullptr;
}

}  // namespace hotel
