/*
 * Reads a formula from designer data, given by name or number, and writes `out` only on success.
 */
#include "game/economy/Formula.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/data/DataReader.h"

namespace hotel {

bool ReadData(const engine::DataReader& reader, const nlohmann::json& value, const std::string& path,
              Formula& out) {
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        for (auto [known, formula] :
             {std::pair{"Plus", Formula::Plus}, std::pair{"Exponent", Formula::Exponent},
              std::pair{"Minus", Formula::Minus}}) {
            // The match is exact: "plus" in lower case ends in the report below.
            if (name == known) {
                out = formula;
                return true;
            }
        }
    } else if (value.is_number()) {
        std::int32_t number = 0;
        if (!reader.Read(value, path, number)) return false;
        // Checked before the cast, so 1 becomes `Exponent`, while 3 is reported and never turns
        // into an unnamed enum value.
        if (number >= 0 && number <= 2) {
            out = static_cast<Formula>(number);
            return true;
        }
    }
    reader.Report(path, "must be Plus, Exponent or Minus (or 0, 1 or 2)");
    return false;
}

}  // namespace hotel
