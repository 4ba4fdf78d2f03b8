#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/data/DataReader.h"

namespace engine {

// One designer data file, parsed once. A file that is missing, unreadable or not a JSON object is one
// logged error naming it, and the document reads as empty, so every value keeps its built-in default.
class DataDocument {
public:
    // `subject` names the kind of file in log lines ("Hotel data", "Upgrades"); `fallback` says what
    // happens to a value that cannot be used.
    explicit DataDocument(std::string subject, std::string fallback = "its built-in default is used");

    bool LoadFile(const std::string& path);
    // Same, from text; `source` names it in log lines.
    bool LoadText(std::string_view text, const std::string& source);

    // A reader of the whole document.
    DataReader Root() const { return DataReader(&json_, source_); }
    const nlohmann::json& json() const { return json_; }
    const std::string& file() const { return source_.file; }

private:
    void Fail(const std::string& why);

    DataReader::Source source_;
    nlohmann::json json_ = nlohmann::json::object();
};

}  // namespace engine
