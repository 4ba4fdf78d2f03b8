/*
 * Converts the values whose JSON form needs care, real numbers and ints, and peels container tags.
 * Each decoder assigns its output only on success and otherwise sets the error text, which Decode
 * passes up to the store.
 */
#include "engine/save/SaveCodec.h"

#include <cmath>
#include <limits>

namespace engine::save_codec {

// JSON has no NaN or infinities; they are kept as words so that they survive a round trip.
nlohmann::json EncodeReal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

bool DecodeReal(const nlohmann::json& in, double& out, std::string& error) {
    if (in.is_number()) {
        out = in.get<double>();
        return true;
    }
    if (in.is_string()) {
        const auto& word = in.get_ref<const std::string&>();
        if (word == "NaN") {
            out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (word == "Infinity" || word == "-Infinity") {
            out = word[0] == '-' ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
            return true;
        }
    }
    error = "expected a number";
    return false;
}

bool DecodeInt(const nlohmann::json& in, int& out, std::string& error) {
    // The parser keeps non-negative whole numbers as unsigned, and is_number_integer is true for
    // them too, so this case goes first. 2147483647 passes, 2147483648 does not, and 3.0 is a
    // float that neither branch takes.
    if (in.is_number_unsigned()) {
        auto value = in.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            out = static_cast<int>(value);
            return true;
        }
    } else if (in.is_number_integer()) {
        auto value = in.get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(value);
            return true;
        }
    }
    error = "expected a whole number that fits in 32 bits";
    return false;
}

bool IsWrapped(std::string_view tag, std::string_view open, std::string_view& inner) {
    // The extra 1 is room for the closing '>'. For "list<int>" and "list<", 9 - 5 - 1 leaves the 3
    // characters "int", a view into the caller's tag.
    if (tag.size() < open.size() + 1 || tag.substr(0, open.size()) != open || tag.back() != '>') return false;
    inner = tag.substr(open.size(), tag.size() - open.size() - 1);
    return true;
}

}  // namespace engine::save_codec
