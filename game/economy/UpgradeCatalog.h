#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "game/economy/Upgrade.h"

namespace engine {
class DataDocument;
}

namespace hotel {

// Every upgrade asset of the game, read once from designer data (JSON). Entries that cannot be used
// (a value missing, of the wrong kind or out of range) are logged with the file, the entry and the key and
// left out; identifiers asked for later without an asset get a
// neutral stand-in (see UpgradesController).
class UpgradeCatalog {
public:
    // Reads a file of the form {"upgrades": [{"Name", "Id", "StartValue", "Step", "Formula", "MaxLevel"}]}.
    bool LoadFile(const std::string& path);
    // Same, from text; `source` names it in log lines.
    bool LoadText(std::string_view text, const std::string& source);

    void Add(Upgrade upgrade) { _upgrades.push_back(std::move(upgrade)); }
    const std::deque<Upgrade>& upgrades() const { return _upgrades; }
    std::deque<Upgrade>& upgrades() { return _upgrades; }
    const Upgrade* Find(std::string_view id) const;
    Upgrade* Find(std::string_view id) {
        return const_cast<Upgrade*>(static_cast<const UpgradeCatalog&>(*this).Find(id));
    }

private:
    static constexpr const char* kSkipped = "the entry is skipped";
    bool Read(const engine::DataDocument& document);

    std::deque<Upgrade> _upgrades;
};

}  // namespace hotel
