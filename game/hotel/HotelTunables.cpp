#include "game/hotel/HotelTunables.h"

#include <fstream>
#include <sstream>

#include "engine/events/Log.h"

namespace hotel {

bool HotelTunables::LoadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        engine::Log::Error("Hotel tunables: cannot read '" + path + "'; built-in values are used");
        source_ = path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), path);
}

bool HotelTunables::LoadText(const std::string& text, const std::string& source) {
    source_ = source;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Error("Hotel tunables: '" + source + "' is not a JSON object; built-in values are used");
        document_ = nlohmann::json::object();
        return false;
    }
    document_ = std::move(parsed);
    return true;
}

const nlohmann::json* HotelTunables::Section(const std::string& section) const {
    auto it = document_.find(section);
    return it != document_.end() && it->is_object() ? &*it : nullptr;
}

const nlohmann::json* HotelTunables::List(const std::string& name) const {
    auto it = document_.find(name);
    if (it != document_.end() && it->is_array()) return &*it;
    engine::Log::Error("Hotel tunables: '" + source_ + "' has no list \"" + name + "\"");
    return nullptr;
}

float HotelTunables::EntryNumber(const nlohmann::json& entry, const std::string& where,
                                 const std::string& key, float fallback, bool required) const {
    auto it = entry.find(key);
    if (it == entry.end()) {
        if (required) Report(where, key, "is missing");
        return fallback;
    }
    if (!it->is_number()) {
        Report(where, key, "is not a number");
        return fallback;
    }
    return it->get<float>();
}

std::string HotelTunables::EntryText(const nlohmann::json& entry, const std::string& where,
                                     const std::string& key, bool required) const {
    auto it = entry.find(key);
    if (it == entry.end()) {
        if (required) Report(where, key, "is missing");
        return {};
    }
    if (!it->is_string()) {
        Report(where, key, "is not text");
        return {};
    }
    return it->get<std::string>();
}

const nlohmann::json* HotelTunables::Find(const std::string& section, const std::string& key) const {
    const nlohmann::json* s = Section(section);
    if (!s) return nullptr;
    auto it = s->find(key);
    return it == s->end() ? nullptr : &*it;
}

float HotelTunables::Number(const std::string& section, const std::string& key, float fallback) const {
    const nlohmann::json* value = Find(section, key);
    if (!value) {
        Report(section, key, "is missing");
        return fallback;
    }
    if (!value->is_number()) {
        Report(section, key, "is not a number");
        return fallback;
    }
    return value->get<float>();
}

bool HotelTunables::Flag(const std::string& section, const std::string& key, bool fallback) const {
    const nlohmann::json* value = Find(section, key);
    if (!value || !value->is_boolean()) {
        Report(section, key, value ? "is not true or false" : "is missing");
        return fallback;
    }
    return value->get<bool>();
}

void HotelTunables::Report(const std::string& section, const std::string& key, const std::string& why) const {
    engine::Log::Error("Hotel tunables: '" + source_ + "' key \"" + section + "." + key + "\" " + why +
                       "; the built-in value is used");
}

}  // namespace hotel
