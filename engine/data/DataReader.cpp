/*
 * Decodes JSON values into bools, floating-point numbers, strings, vectors and colours, as the
 * last step of the header's templated Read. Each Decode overload checks kind and range first, and
 * writes its output only on success. The float overload builds on the double one, and vectors and
 * list colours go through DecodeNumbers. Errors are counted in state shared with the readers made
 * by At, which is how Read notices that a nested section failed.
 */
#include "engine/data/DataReader.h"

#include <cctype>

#include "engine/events/Log.h"

namespace engine {

namespace {

bool HexDigits(std::string_view text) {
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

// Starts a new error count at 0, unlike the private constructor, which joins an existing one.
DataReader::DataReader(const nlohmann::json* object, Source source, std::string path)
    : object_(object),
      shared_(std::make_shared<Shared>(Shared{std::move(source), 0})),
      path_(std::move(path)) {}

void DataReader::Report(const std::string& path, std::string_view problem) const {
    ++shared_->errors;
    Log::Error(shared_->source.subject + " '" + shared_->source.file + "': field '" + path + "' " +
               std::string(problem) + "; " + shared_->source.fallback + ".");
}

bool DataReader::Decode(const nlohmann::json& value, const std::string& path, bool& out) const {
    if (!value.is_boolean()) {
        Report(path, "is not true or false");
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool DataReader::Decode(const nlohmann::json& value, const std::string& path, double& out) const {
    if (!value.is_number()) {
        Report(path, "is not a number");
        return false;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number)) {
        Report(path, "is not a finite number");
        return false;
    }
    out = number;
    return true;
}

bool DataReader::Decode(const nlohmann::json& value, const std::string& path, float& out) const {
    double number = 0;
    if (!Decode(value, path, number)) return false;
    // Compared as a double before narrowing, because converting a value beyond float's range is
    // undefined: 1e39 is a fine double but is refused here.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        Report(path, "is out of range (a number of at most 3.4e38 either side of 0)");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool DataReader::Decode(const nlohmann::json& value, const std::string& path, std::string& out) const {
    if (!value.is_string()) {
        Report(path, "is not a string");
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// Fills `out` only when all elements pass, so a caller never sees half a vector. `count` may be at
// most 4, the size of the local buffer.
bool DataReader::DecodeNumbers(const nlohmann::json& value, const std::string& path, float* out,
                               std::size_t count, std::string_view shape) const {
    if (!value.is_array() || value.size() != count) {
        Report(path, "is not " + std::string(shape));
        return false;
    }
    // Kinds are checked in a pass of their own, so a wrong one gives a single error about the
    // whole value, not one for each element.
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) {
            Report(path, "is not " + std::string(shape));
            return false;
        }
    }
    float numbers[4] = {};
    bool clean = true;
    // Decode stands before `&& clean` so that it still runs after a failure: [1e39, 1e39] reports
    // both elements.
    for (std::size_t i = 0; i < count; ++i)
        clean = Decode(value[i], path + "[" + std::to_string(i) + "]", numbers[i]) && clean;
    if (!clean) return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = numbers[i];
    return true;
}

bool DataReader::Decode(const nlohmann::json& value, const std::string& path, Vector2& out) const {
    float numbers[2];
    if (!DecodeNumbers(value, path, numbers, 2, "a list of 2 numbers")) return false;
    out = Vector2(numbers[0], numbers[1]);
    return true;
}

bool DataReader::Decode(const nlohmann::json& value, const std::string& path, Vector3& out) const {
    float numbers[3];
    if (!DecodeNumbers(value, path, numbers, 3, "a list of 3 numbers")) return false;
    out = Vector3(numbers[0], numbers[1], numbers[2]);
    return true;
}

bool DataReader::Decode(const nlohmann::json& value, const std::string& path, Color& out) const {
    static constexpr std::string_view kShape =
        "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or 3 or 4 numbers from 0 to 1)";
    if (value.is_string()) {
        std::string_view text = value.get_ref<const std::string&>();
        if (!text.empty() && text.front() == '#') text.remove_prefix(1);
        // The leading '#' is optional. Checking the digits here means stoi below gets two hex
        // digits each time and cannot throw.
        if ((text.size() != 6 && text.size() != 8) || !HexDigits(text)) {
            Report(path, "is not " + std::string(kShape));
            return false;
        }
        // Each pair of digits becomes a fraction of 255: "#FF8000" gives 1, 128/255 (about 0.502)
        // and 0, with alpha 1.
        auto channel = [&](std::size_t i) {
            return std::stoi(std::string(text.substr(i * 2, 2)), nullptr, 16) / 255.0f;
        };
        out = Color(channel(0), channel(1), channel(2), text.size() == 8 ? channel(3) : 1.0f);
        return true;
    }
    // Anything but a list counts as 0 elements and so gets the same error as a list of the wrong
    // length.
    const std::size_t count = value.is_array() ? value.size() : 0;
    // Alpha starts at 1 and keeps it for a list of 3, as DecodeNumbers writes only `count`
    // elements.
    float numbers[4] = {0, 0, 0, 1};
    if ((count != 3 && count != 4) || !DecodeNumbers(value, path, numbers, count, kShape)) {
        // Reports only a wrong length; otherwise DecodeNumbers has already logged the problem, and
        // a second report would count it twice.
        if (count != 3 && count != 4) Report(path, "is not " + std::string(kShape));
        return false;
    }
    // Stops at the first channel out of range: [1, 1.5, 2] logs index 1 only.
    for (std::size_t i = 0; i < count; ++i) {
        if (numbers[i] < 0.0f || numbers[i] > 1.0f) {
            Report(path + "[" + std::to_string(i) + "]", "is out of range (a colour channel from 0 to 1)");
            return false;
        }
    }
    out = Color(numbers[0], numbers[1], numbers[2], numbers[3]);
    return true;
}

}  // namespace engine
