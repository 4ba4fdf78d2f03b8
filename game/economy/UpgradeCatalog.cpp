#include "game/economy/UpgradeCatalog.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/events/Log.h"
#include "game/core/UpgradeIds.h"

namespace hotel {

namespace {

bool ParseFormula(const nlohmann::json& value, Formula& out) {
    if (value.is_number_integer()) {
        int v = value.get<int>();
        if (v < 0 || v > 2) return false;
        out = static_cast<Formula>(v);
        return true;
    }
    if (!value.is_string()) return false;
    const std::string& name = value.get_ref<const std::string&>();
    if (name == "Plus")
        out = Formula::Plus;
    else if (name == "Exponent")
        out = Formula::Exponent;
    else if (name == "Minus")
        out = Formula::Minus;
    else
        return false;
    return true;
}

bool IsKnownId(const std::string& id) {
    return std::find(UpgradeIds::UpgradesDropdown.begin(), UpgradeIds::UpgradesDropdown.end(), id) !=
           UpgradeIds::UpgradesDropdown.end();
}

}  // namespace

bool UpgradeCatalog::LoadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        engine::Log::Error("Upgrades: cannot read '" + path +
                           "'; upgrade values fall back to neutral defaults");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), path);
}

bool UpgradeCatalog::LoadText(std::string_view text, const std::string& source) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("upgrades") ||
        !document["upgrades"].is_array()) {
        engine::Log::Error("Upgrades: '" + source + "' is not a JSON object with an \"upgrades\" list");
        return false;
    }
    bool allGood = true;
    int index = 0;
    for (const auto& entry : document["upgrades"]) {
        std::string where = "'" + source + "' upgrades[" + std::to_string(index++) + "]";
        auto fail = [&](const std::string& why) {
            engine::Log::Error("Upgrades: " + where + ": " + why + "; entry skipped");
            allGood = false;
        };
        if (!entry.is_object()) {
            fail("not an object");
            continue;
        }
        Upgrade upgrade;
        auto id = entry.find("Id");
        if (id == entry.end() || !id->is_string()) {
            fail("key \"Id\" is missing or not a string");
            continue;
        }
        upgrade.UpgradeSelect.Text = id->get<std::string>();
        where += " (\"" + upgrade.Id() + "\")";
        if (!IsKnownId(upgrade.Id())) {
            fail("key \"Id\" names no known upgrade");
            continue;
        }
        auto name = entry.find("Name");
        if (name != entry.end() && !name->is_string()) {
            fail("key \"Name\" is not a string");
            continue;
        }
        upgrade.Name = name != entry.end() ? name->get<std::string>() : upgrade.Id();
        auto number = [&](const char* key, float& out) {
            auto it = entry.find(key);
            if (it == entry.end() || !it->is_number()) {
                fail(std::string("key \"") + key + "\" is missing or not a number");
                return false;
            }
            out = it->get<float>();
            return true;
        };
        if (!number("StartValue", upgrade.Property.StartValue) || !number("Step", upgrade.Property.Step))
            continue;
        auto formula = entry.find("Formula");
        if (formula == entry.end() || !ParseFormula(*formula, upgrade.Property.Formula)) {
            fail("key \"Formula\" must be Plus, Exponent or Minus");
            continue;
        }
        auto maxLevel = entry.find("MaxLevel");
        if (maxLevel == entry.end() || !maxLevel->is_number_integer() || maxLevel->get<int>() < 0) {
            fail("key \"MaxLevel\" must be a whole number of at least 0");
            continue;
        }
        upgrade.MaxLevel = maxLevel->get<int>();
        if (Find(upgrade.Id())) {
            fail("a second asset for the same identifier");
            continue;
        }
        _upgrades.push_back(std::move(upgrade));
    }
    return allGood;
}

const Upgrade* UpgradeCatalog::Find(std::string_view id) const {
    for (const Upgrade& upgrade : _upgrades)
        if (upgrade.Id() == id) return &upgrade;
    return nullptr;
}

}  // namespace hotel
