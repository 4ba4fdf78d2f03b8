#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace hotel {

// The hotel's designer tunables (assets/Hotel/Hotel.json): timings, speeds and positions by section and key.
// A missing file, section or key, or a value of the wrong type, is a logged error naming file and key, and
// the built-in value given by the caller is used.
class HotelTunables {
public:
    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text, const std::string& source);

    float Number(const std::string& section, const std::string& key, float fallback) const;
    bool Flag(const std::string& section, const std::string& key, bool fallback) const;
    const nlohmann::json* Section(const std::string& section) const;
    // A top-level list, or null (and a logged error) when there is none.
    const nlohmann::json* List(const std::string& name) const;
    // A field of one entry of a list or section: a value of the wrong type, or a missing required one, is
    // a logged error naming `where` and the key, and `fallback` is used.
    float EntryNumber(const nlohmann::json& entry, const std::string& where, const std::string& key,
                      float fallback, bool required = true) const;
    std::string EntryText(const nlohmann::json& entry, const std::string& where, const std::string& key,
                          bool required = true) const;

private:
    const nlohmann::json* Find(const std::string& section, const std::string& key) const;
    void Report(const std::string& section, const std::string& key, const std::string& why) const;

    nlohmann::json document_ = nlohmann::json::object();
    std::string source_ = "built-in values";
};

}  // namespace hotel
