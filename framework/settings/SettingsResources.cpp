/*
 * Loads a settings class's JSON by the class's unqualified name, so two classes that share that
 * name in different namespaces read the same asset. A failed read is logged and gives nullopt,
 * which leaves Load with the default-constructed object.
 */
#include "framework/settings/SettingsResources.h"

#include <fstream>
#include <sstream>

#include "engine/events/Log.h"
#include "engine/scene/TypeName.h"

namespace OrvexCore::Game::Settings {

SettingsResources& SettingsResources::Shared() {
    static SettingsResources resources;
    return resources;
}

void SettingsResources::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    // Destroys the cached settings objects, so references obtained from Get() before this call
    // must not be used afterwards.
    loaded_.clear();
}

std::filesystem::path SettingsResources::PathOf(const std::string& className) const {
    return root_ / "Settings" / (className + ".json");
}

std::optional<nlohmann::json> SettingsResources::ReadAsset(const std::string& className) const {
    const std::filesystem::path path = PathOf(className);
    const std::string asset = "Settings/" + className;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Error("Settings asset '" + asset + "' was not found at '" + path.string() +
                           "'; the built-in defaults are used.");
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next check
    // catches together with valid JSON that is not an object.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Error("Settings asset '" + asset + "' at '" + path.string() +
                           "' is not a valid JSON object; the built-in defaults are used.");
        return std::nullopt;
    }
    return parsed;
}

std::string SettingsResources::ClassNameOf(const std::type_info& type) {
    std::string name = engine::DemangledTypeName(type);
    auto colon = name.rfind("::");
    // For "A::B::Foo" rfind gives 4, and skipping the two colons leaves "Foo".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace OrvexCore::Game::Settings
