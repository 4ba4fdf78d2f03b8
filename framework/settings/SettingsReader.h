#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/data/DataReader.h"
#include "framework/settings/PlatformDecoupledConfig.h"

namespace OrvexCore::Game::Settings {

// Reads the fields of a settings asset into objects that already hold their built-in defaults: the
// engine's data reader, naming the settings asset in its messages. An absent field keeps its default; a
// field of the wrong kind or out of range is logged, naming the asset and the field, and keeps its default
// too. Sections are types with `void Read(const SettingsReader&)`.
class SettingsReader : public engine::DataReader {
public:
    SettingsReader(const nlohmann::json* object, std::string asset, std::string path = {})
        : DataReader(object, {"Settings asset", std::move(asset), "its built-in default is used"},
                     std::move(path)) {}
    // Sections are handed the engine's reader of their object.
    SettingsReader(const engine::DataReader& reader) : DataReader(reader) {}

    const std::string& asset() const { return file(); }
};

}  // namespace OrvexCore::Game::Settings

namespace OrvexCore::Game::Configs {

// A platform-decoupled value is either a plain value (the common one) or an object with the common value
// ("_commonValue", formerly "_defaultValue"), one per platform and the "_decoupled" switch.
template <class V>
requires std::is_base_of_v<PlatformDecoupledConfig<>, V>
bool ReadData(const engine::DataReader& reader, const nlohmann::json& value, const std::string& path,
              V& target) {
    using T = typename V::ValueType;
    const int before = reader.errors();
    T common = target.commonValue();
    if (!value.is_object()) {
        reader.Read(value, path, common);
        target.SetCommonValue(std::move(common));
        return reader.errors() == before;
    }
    engine::DataReader fields = reader.At(value, path);
    fields.Field({"_commonValue", "_defaultValue"}, common);
    target.SetCommonValue(std::move(common));
    for (auto [name, platform] :
         {std::pair{"_androidValue", TargetPlatform::Android}, std::pair{"_iosValue", TargetPlatform::iOS},
          std::pair{"_webGlValue", TargetPlatform::WebGL}}) {
        T stored = target.StoredValue(platform);
        fields.Field(name, stored);
        target.SetStoredValue(platform, std::move(stored));
    }
    bool decoupled = target.decoupled();
    fields.Field("_decoupled", decoupled);
    target.SetDecoupled(decoupled);
    return reader.errors() == before;
}

}  // namespace OrvexCore::Game::Configs
