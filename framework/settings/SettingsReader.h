#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/settings/PlatformDecoupledConfig.h"

namespace OrvexCore::Game::Settings {

// Reads the fields of a settings asset into objects that already hold their built-in defaults. An absent
// field keeps its default; a field of the wrong kind is logged, naming the asset and the field, and keeps
// its default too. Sections are types with `void Read(const SettingsReader&)`.
class SettingsReader {
public:
    SettingsReader(const nlohmann::json* object, std::string asset, std::string path = {})
        : object_(object), asset_(std::move(asset)), path_(std::move(path)) {}

    template <class V>
    void Field(std::string_view name, V& target) const {
        Field({name}, target);
    }

    // The first of `names` present in the asset is read; later names are older spellings of the field.
    template <class V>
    void Field(std::initializer_list<std::string_view> names, V& target) const {
        if (!object_ || !object_->is_object()) return;
        for (std::string_view name : names) {
            auto it = object_->find(std::string(name));
            if (it == object_->end()) continue;
            ReadAt(*it, PathOf(name), target);
            return;
        }
    }

    const std::string& asset() const { return asset_; }
    void Report(const std::string& path, std::string_view problem) const;

private:
    template <class V>
    static constexpr bool IsPlatformDecoupled = std::is_base_of_v<Configs::PlatformDecoupledConfig<>, V>;
    template <class V>
    struct IsList : std::false_type {};
    template <class U, class A>
    struct IsList<std::vector<U, A>> : std::true_type {};

    std::string PathOf(std::string_view name) const {
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }

    template <class V>
    void ReadAt(const nlohmann::json& value, const std::string& path, V& target) const {
        if constexpr (IsPlatformDecoupled<V>) {
            ReadPlatformDecoupled(value, path, target);
        } else if constexpr (requires(V & section, const SettingsReader& reader) { section.Read(reader); }) {
            if (!value.is_object()) return Report(path, "is not an object");
            target.Read(SettingsReader(&value, asset_, path));
        } else if constexpr (IsList<V>::value) {
            if (!value.is_array()) return Report(path, "is not a list");
            V list;
            for (std::size_t i = 0; i < value.size(); ++i) {
                typename V::value_type item{};
                ReadAt(value[i], path + "[" + std::to_string(i) + "]", item);
                list.push_back(std::move(item));
            }
            target = std::move(list);
        } else if constexpr (std::is_enum_v<V>) {
            int number = 0;
            if (!Decode(value, number)) return Report(path, "is not a whole number");
            target = static_cast<V>(number);
        } else {
            V decoded = target;
            if (!Decode(value, decoded)) return Report(path, Expected(decoded));
            target = std::move(decoded);
        }
    }

    template <class V>
    void ReadPlatformDecoupled(const nlohmann::json& value, const std::string& path, V& target) const {
        using T = typename V::ValueType;
        if (!value.is_object()) {
            T common = target.commonValue();
            ReadAt(value, path, common);
            target.SetCommonValue(std::move(common));
            return;
        }
        SettingsReader fields(&value, asset_, path);
        T common = target.commonValue();
        fields.Field({"_commonValue", "_defaultValue"}, common);
        target.SetCommonValue(std::move(common));
        for (auto [name, platform] : {std::pair{"_androidValue", Configs::TargetPlatform::Android},
                                      std::pair{"_iosValue", Configs::TargetPlatform::iOS},
                                      std::pair{"_webGlValue", Configs::TargetPlatform::WebGL}}) {
            T stored = target.StoredValue(platform);
            fields.Field(name, stored);
            target.SetStoredValue(platform, std::move(stored));
        }
        bool decoupled = target.decoupled();
        fields.Field("_decoupled", decoupled);
        target.SetDecoupled(decoupled);
    }

    static bool Decode(const nlohmann::json& value, bool& out);
    static bool Decode(const nlohmann::json& value, int& out);
    static bool Decode(const nlohmann::json& value, float& out);
    static bool Decode(const nlohmann::json& value, double& out);
    static bool Decode(const nlohmann::json& value, std::string& out);
    static bool Decode(const nlohmann::json& value, engine::Vector2& out);
    static bool Decode(const nlohmann::json& value, engine::Vector3& out);
    static const char* Expected(bool) { return "is not true or false"; }
    static const char* Expected(int) { return "is not a whole number"; }
    static const char* Expected(float) { return "is not a number"; }
    static const char* Expected(double) { return "is not a number"; }
    static const char* Expected(const std::string&) { return "is not a string"; }
    static const char* Expected(const engine::Vector2&) { return "is not a list of 2 numbers"; }
    static const char* Expected(const engine::Vector3&) { return "is not a list of 3 numbers"; }

    const nlohmann::json* object_;
    std::string asset_;
    std::string path_;
};

}  // namespace OrvexCore::Game::Settings
