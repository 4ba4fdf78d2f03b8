#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "framework/remote/RemoteConfigService.h"

namespace OrvexCore::Game::RemoteConfig {

// Stands in for the hosted remote-configuration service: each fetch reads a JSON object of remote values
// from a local file and completes at once. A missing or malformed file completes with Default, with a
// warning, and every read then gives its default.
class LocalRemoteConfigService : public RemoteConfigService {
public:
    explicit LocalRemoteConfigService(std::filesystem::path file) : _file(std::move(file)) {}

    // The file named in the settings: relative names are taken from the assets folder.
    static std::filesystem::path Resolve(const std::filesystem::path& assetsRoot,
                                         const std::string& configured);

    void FetchConfigs(const UserAttributes& user, const AppAttributes& app) override;

    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    int GetInt(const std::string& key, int defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;

    const std::filesystem::path& file() const { return _file; }

private:
    const nlohmann::json* Find(const std::string& key) const;
    void ReportKind(const std::string& key, const char* kind) const;

    std::filesystem::path _file;
    nlohmann::json _values = nlohmann::json::object();
};

}  // namespace OrvexCore::Game::RemoteConfig
