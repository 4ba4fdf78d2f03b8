/*
 * Converts JSON values into the plain types that settings fields use. Each Decode overload checks
 * the JSON value first and returns false without touching out, so a refused value leaves the
 * built-in default in place. Report logs which field of which asset was refused and why.
 */
#include "framework/settings/SettingsReader.h"

#include <limits>

#include "engine/events/Log.h"

namespace OrvexCore::Game::Settings {

namespace {

// Checks the whole array before writing anything, so a bad element cannot leave out half filled:
// [1, "x"] fails with nothing written.
bool DecodeNumbers(const nlohmann::json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = value[i].get<float>();
    return true;
}

}  // namespace

void SettingsReader::Report(const std::string& path, std::string_view problem) const {
    engine::Log::Error("Settings asset '" + asset_ + "': field '" + path + "' " + std::string(problem) +
                       "; its built-in default is used.");
}

bool SettingsReader::Decode(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool SettingsReader::Decode(const nlohmann::json& value, int& out) {
    // A number written as 3.0 is stored as floating point and refused here; 3 is accepted.
    if (!value.is_number_integer()) return false;
    // The JSON library parses non-negative integers as unsigned 64-bit numbers. They need their
    // own range check, because 18446744073709551615 read as int64_t would become -1 and pass the
    // test below.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(number);
        return true;
    }
    auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(number);
    return true;
}

bool SettingsReader::Decode(const nlohmann::json& value, float& out) {
    // is_number() is true for integers as well, so 2 in the asset gives 2.0f.
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}

bool SettingsReader::Decode(const nlohmann::json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool SettingsReader::Decode(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

bool SettingsReader::Decode(const nlohmann::json& value, engine::Vector2& out) {
    float numbers[2];
    if (!DecodeNumbers(value, numbers, 2)) return false;
    out = engine::Vector2(numbers[0], numbers[1]);
    return true;
}

bool SettingsReader::Decode(const nlohmann::json& value, engine::Vector3& out) {
    float numbers[3];
    if (!DecodeNumbers(value, numbers, 3)) return false;
    out = engine::Vector3(numbers[0], numbers[1], numbers[2]);
    return true;
}

}  // namespace OrvexCore::Game::Settings
