/*
 * Serves typed configuration reads from a JSON file held in memory. FetchConfigs replaces _values
 * and then raises the completion event; the typed getters look keys up there through Find and do
 * not touch the disk. An absent key gives the default silently, while a value of the wrong JSON
 * type gives it with a warning from ReportKind.
 */
#include "framework/remote/LocalRemoteConfigService.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/events/Log.h"

namespace OrvexCore::Game::RemoteConfig {

std::filesystem::path LocalRemoteConfigService::Resolve(const std::filesystem::path& assetsRoot,
                                                        const std::string& configured) {
    std::filesystem::path path(configured);
    return path.is_absolute() ? path : assetsRoot / path;
}

void LocalRemoteConfigService::FetchConfigs(const UserAttributes&, const AppAttributes&) {
    // Emptied first so that a failed read leaves no values from an earlier fetch behind.
    _values = nlohmann::json::object();
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        engine::Log::Warning("Remote config file '" + _file.string() +
                             "' was not found; the fetch completes with default values.");
        CompleteFetch(ConfigOrigin::Default);
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false argument turns parse exceptions off: malformed text, an empty file included, comes
    // back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Warning("Remote config file '" + _file.string() +
                             "' is not a JSON object; the fetch completes with default values.");
        CompleteFetch(ConfigOrigin::Default);
        return;
    }
    // Stored before the event is raised, because its handlers may read the new values straight
    // away.
    _values = std::move(parsed);
    CompleteFetch(ConfigOrigin::Remote);
}

bool LocalRemoteConfigService::GetBool(const std::string& key, bool defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    if (value->is_boolean()) return value->get<bool>();
    ReportKind(key, "true or false");
    return defaultValue;
}

float LocalRemoteConfigService::GetFloat(const std::string& key, float defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    // Whole numbers pass too, so 3 in the file reads as 3.0f.
    if (value->is_number()) return value->get<float>();
    ReportKind(key, "a number");
    return defaultValue;
}

int LocalRemoteConfigService::GetInt(const std::string& key, int defaultValue) {
    // An absent key brings the int default back through GetLong, and it always fits. A value of
    // 3000000000 passes GetLong but exceeds 2147483647, so it is reported and the default
    // returned.
    std::int64_t wide = GetLong(key, defaultValue);
    if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
        return static_cast<int>(wide);
    }
    ReportKind(key, "a 32-bit whole number");
    return defaultValue;
}

std::int64_t LocalRemoteConfigService::GetLong(const std::string& key, std::int64_t defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    // Fractional notation such as 2.0 is refused. The parser stores non-negative integers as
    // unsigned, so those above the signed 64-bit maximum are refused as well; converting them
    // would give a negative number.
    if (value->is_number_integer() &&
        !(value->is_number_unsigned() &&
          value->get<std::uint64_t>() >
              static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
        return value->get<std::int64_t>();
    }
    ReportKind(key, "a whole number");
    return defaultValue;
}

std::string LocalRemoteConfigService::GetString(const std::string& key, const std::string& defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    if (value->is_string()) return value->get<std::string>();
    ReportKind(key, "a string");
    return defaultValue;
}

const nlohmann::json* LocalRemoteConfigService::Find(const std::string& key) const {
    // The pointer refers into _values and does not survive the next fetch, so the getters copy the
    // value out at once.
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

void LocalRemoteConfigService::ReportKind(const std::string& key, const char* kind) const {
    engine::Log::Warning("Remote config value '" + key + "' in '" + _file.string() + "' is not " + kind +
                         "; the default is used.");
}

}  // namespace OrvexCore::Game::RemoteConfig
