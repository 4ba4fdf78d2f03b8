// The hotel's tunables, read the way the scene reads them: numbers and flags by section and key, and the
// fields of list entries.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzInput.h"
#include "game/hotel/HotelTunables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string text = fuzz::Text(data, size);
    hotel::HotelTunables tunables;
    if (!tunables.LoadText(text, "Hotel/Hotel.json")) return 0;
    // The names asked for are those the file holds, so that the fuzzer reaches the typed reads.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return 0;
    for (const auto& [name, section] : parsed.items()) {
        if (section.is_object()) {
            for (const auto& [key, value] : section.items()) {
                tunables.Number(name, key, 1.0f);
                tunables.Flag(name, key, false);
            }
        }
        if (const nlohmann::json* list = section.is_array() ? tunables.List(name) : nullptr) {
            for (const auto& entry : *list) {
                if (!entry.is_object()) continue;
                for (const auto& [key, value] : entry.items()) {
                    tunables.EntryNumber(entry, name, key, 0.0f, false);
                    tunables.EntryText(entry, name, key, false);
                }
            }
        }
    }
    return 0;
}
