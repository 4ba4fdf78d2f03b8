/*
 * Holds a named config value of type T and fills it from the source the derived class chooses. The
 * derived class supplies source(), key() and defaultValue(); Construct() then runs
 * SetValueFromSource(), which puts the saved value, the remote value or the default into _value.
 * value() returns that copy, so a later change in the saved state or the remote configuration
 * shows only after SetValueFromSource() runs again. The non-template base keeps both dependencies
 * and lets code handle properties of different types through one interface.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/events/Log.h"
#include "framework/controllers/CoreModel.h"
#include "framework/remote/RemoteConfigsAdaptController.h"
#include "framework/saves/ConfigPropertiesSaveData.h"

namespace OrvexCore::Game::Configs::ConfigProperties {

template <class T = void>
class ConfigProperty;

// The common base of config properties: a named value taken from its built-in default, from remote
// configuration, or from the player's saved state, as each property chooses.
template <>
class ConfigProperty<void> : public Models::CoreModel {
public:
    enum class Source : int { Default = 0, Remote = 1, Saves = 2 };

    ConfigProperty() = default;
    // The remote adapter may be missing; a remote-sourced property then keeps its default.
    explicit ConfigProperty(
        SaveProperties::ConfigPropertiesSaveData& configPropertiesSaveData,
        RemoteConfig::RemoteConfigsAdaptController* remoteConfigsAdaptController = nullptr)
        : _configPropertiesSaveData(&configPropertiesSaveData),
          _remoteConfigsAdaptController(remoteConfigsAdaptController) {}

    virtual void Inject(engine::Injector& injector);
    // The container calls it once its members are injected.
    virtual void Construct() { SetValueFromSource(); }
    virtual void SetValueFromSource() = 0;

    virtual Source source() const = 0;
    virtual std::string key() const = 0;

protected:
    SaveProperties::ConfigPropertiesInternalSaveData& savedConfigs();

    SaveProperties::ConfigPropertiesSaveData* _configPropertiesSaveData = nullptr;
    RemoteConfig::RemoteConfigsAdaptController* _remoteConfigsAdaptController = nullptr;
};

template <class T>
class ConfigProperty : public ConfigProperty<> {
public:
    using ConfigProperty<>::ConfigProperty;

    const T& value() const { return _value; }
    virtual T defaultValue() const = 0;

    void SetDefault() { _value = defaultValue(); }
    void SetValue(T value) { _value = std::move(value); }

    // The value in memory changes whatever the source is, but only a property with source Saves
    // writes it to the saved state. With source() at Default, SetValueAndSave(5) leaves value() at
    // 5, logs a warning and stores nothing.
    void SetValueAndSave(T value) {
        _value = std::move(value);
        if (source() != Source::Saves) {
            engine::Log::Warning("Source for config property " + key() + " is not set to Saves.");
            return;
        }
        savedConfigs().SetValue(key(), nlohmann::json(_value));
    }

    void SetValueFromSource() override {
        switch (source()) {
            case Source::Saves:
                _value = SavedValue();
                return;
            case Source::Remote:
                if (_remoteConfigsAdaptController) {
                    _value = _remoteConfigsAdaptController->GetConfigValue<T>(key(), defaultValue());
                } else {
                    engine::Log::Warning(
                        "RemoteConfigsAdaptController is not injected. You should inject it or change source "
                        "for "
                        "config property " +
                        key() + ". For now default value is returned.");
                    _value = defaultValue();
                }
                return;
            case Source::Default:
                _value = defaultValue();
                return;
        }
        // Reached only when source() returns a number outside the enumerators, such as a cast 3,
        // because each case above returns.
        throw std::out_of_range("Unknown source " + std::to_string(static_cast<int>(source())) +
                                " for config property " + key());
    }

private:
    // A saved value that does not convert is reported, and the default is used in its place.
    T SavedValue() {
        nlohmann::json stored;
        // When TryGetValue returns false, the default is used without a log entry; only a stored
        // value that fails to convert is reported.
        if (!savedConfigs().TryGetValue(key(), stored)) return defaultValue();
        try {
            return stored.get<T>();
        } catch (const nlohmann::json::exception& e) {
            // dump() gets the replace handler because its strict mode throws on invalid UTF-8, and
            // an exception here would leave the catch block before the default is returned.
            engine::Log::Error("Config property " + key() + ": the saved value " +
                               stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                               " cannot be read (" + e.what() + "); the default value is used.");
            return defaultValue();
        }
    }

    // Until Construct() or a setter runs, value() returns T{}, which is 0 for an int, and not
    // defaultValue().
    T _value{};
};

}  // namespace OrvexCore::Game::Configs::ConfigProperties
