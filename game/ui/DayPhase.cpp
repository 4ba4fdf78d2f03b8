/*
 * Reads a day phase from its name or number; out is written only on success.
 */
#include "game/ui/DayPhase.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/data/DataReader.h"

namespace hotel {

bool ReadData(const engine::DataReader& reader, const nlohmann::json& value, const std::string& path,
              DayPhase& out) {
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        for (auto [known, phase] : {std::pair{"Day", DayPhase::Day}, std::pair{"Evening", DayPhase::Evening},
                                    std::pair{"Night", DayPhase::Night}}) {
            // The match is exact: "day" or the string "1" ends in the report below.
            if (name == known) {
                out = phase;
                return true;
            }
        }
    } else if (value.is_number()) {
        std::int32_t number = 0;
        // A failed read returns here, without the message below.
        if (!reader.Read(value, path, number)) return false;
        // Keeps the cast inside the enum: 2 becomes Night, while 3 or -1 is reported.
        if (number >= 0 && number <= 2) {
            out = static_cast<DayPhase>(number);
            return true;
        }
    }
    reader.Report(path, "must be Day, Evening or Night (or 0, 1 or 2)");
    return false;
}

}  // namespace hotel
