/*
 * Turns a file or a text into a JSON object that readers start from. LoadFile hands the bytes to
 * LoadText, and both end in Fail when the input cannot be used.
 */
#include "engine/data/DataDocument.h"

#include <fstream>
#include <sstream>

#include "engine/events/Log.h"

namespace engine {

DataDocument::DataDocument(std::string subject, std::string fallback)
    : source_{std::move(subject), "built-in values", std::move(fallback)} {}

bool DataDocument::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        source_.file = path;
        Fail("cannot be read");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), path);
}

bool DataDocument::LoadText(std::string_view text, const std::string& source) {
    source_.file = source;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // Valid JSON with another root, such as [1, 2], is refused too, since fields are looked up by
    // key.
    if (parsed.is_discarded() || !parsed.is_object()) {
        Fail("is not a JSON object");
        return false;
    }
    json_ = std::move(parsed);
    return true;
}

void DataDocument::Fail(const std::string& why) {
    // Drops what an earlier load left, so a failed reload does not keep old values.
    json_ = nlohmann::json::object();
    Log::Error(source_.subject + " '" + source_.file + "' " + why + "; the built-in defaults are used.");
}

}  // namespace engine
