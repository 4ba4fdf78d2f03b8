// balance_table FILE [--levels N]: the price, value and milestones of every upgrade property in an
// upgrades group file (JSON with "propertyConfigs"), level by level.
#include <charconv>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "framework/balance/BalanceTable.h"
#include "framework/settings/SettingsReader.h"

namespace {

// Returns the exit code, so main can report a problem and leave in one statement.
int Usage(std::string_view problem) {
    std::cerr << problem << "\nusage: balance_table FILE [--levels N]   (N from 1 to 1000, 20 by default)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    int levels = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A "--levels" with nothing after it fails this test, is also turned down as a file name
        // because of its dashes, and ends up as an unexpected argument.
        if (arg == "--levels" && i + 1 < argc) {
            const std::string_view number = argv[++i];
            // Parsing has to use up the whole text: "20x" stops before the x, so end falls short
            // and it is refused.
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), levels);
            if (error != std::errc() || end != number.data() + number.size() || levels < 1 || levels > 1000)
                return Usage("--levels needs a whole number from 1 to 1000");
        } else if (file.empty() && !arg.starts_with("--")) {
            file = arg;
        } else {
            return Usage("unexpected argument");
        }
    }
    if (file.empty()) return Usage("no upgrades group file given");
    std::ifstream in(file);
    if (!in) return Usage("cannot read " + file);
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, which
    // the next line tests together with valid JSON that isn't an object.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Usage(file + " is not a JSON object");
    OrvexCore::Game::Balance::UpgradesGroupDataConfig group;
    group.Read(OrvexCore::Game::Settings::SettingsReader(&json, file));
    OrvexCore::Game::Balance::BalanceTable::Print(group, levels, std::cout);
    return 0;
}
