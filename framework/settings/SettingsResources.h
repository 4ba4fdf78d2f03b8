#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>

#include "framework/settings/SettingsReader.h"
#include "framework/settings/SettingsSO.h"

namespace OrvexCore::Game::Settings {

// The folder settings assets are read from ("<root>/Settings/<ClassName>.json") and the assets read so
// far, one per settings class. An asset that is missing or not valid JSON is logged once and its class's
// built-in defaults are used.
class SettingsResources {
public:
    explicit SettingsResources(std::filesystem::path root = "assets") : root_(std::move(root)) {}

    // The resources `Settings<T>::def` reads; the application points it at its assets folder at start.
    static SettingsResources& Shared();

    // Forgets the assets read so far.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }
    void Clear() { loaded_.clear(); }

    template <class T>
    T& Get() {
        auto it = loaded_.find(typeid(T));
        if (it == loaded_.end()) it = loaded_.emplace(typeid(T), Load<T>()).first;
        return static_cast<T&>(*it->second);
    }

    // The parsed asset "Settings/<className>", or none (logged).
    std::optional<nlohmann::json> ReadAsset(const std::string& className) const;
    std::filesystem::path PathOf(const std::string& className) const;
    // The unqualified class name a settings asset is named after.
    static std::string ClassNameOf(const std::type_info& type);

private:
    template <class T>
    std::unique_ptr<SettingsSO> Load() const {
        auto settings = std::make_unique<T>();
        const std::string name = ClassNameOf(typeid(T));
        if (auto asset = ReadAsset(name)) settings->Read(SettingsReader(&*asset, "Settings/" + name));
        return settings;
    }

    std::filesystem::path root_;
    std::map<std::type_index, std::unique_ptr<SettingsSO>> loaded_;
};

}  // namespace OrvexCore::Game::Settings
