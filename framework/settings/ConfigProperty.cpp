/*
 * Supplies the injection step and the saved-state access shared by config properties of every
 * value type.
 */
#include "framework/settings/ConfigProperty.h"

#include "engine/di/Injector.h"

namespace OrvexCore::Game::Configs::ConfigProperties {

void ConfigProperty<void>::Inject(engine::Injector& injector) {
    injector.Get(_configPropertiesSaveData);
    injector.TryGet(_remoteConfigsAdaptController);
}

SaveProperties::ConfigPropertiesInternalSaveData& ConfigProperty<void>::savedConfigs() {
    // Covers a property made with the default constructor whose saved state is needed before
    // Inject() has run.
    if (!_configPropertiesSaveData) {
        throw std::logic_error("Config property " + key() +
                               " has no ConfigPropertiesSaveData: inject it or pass it.");
    }
    return _configPropertiesSaveData->value();
}

}  // namespace OrvexCore::Game::Configs::ConfigProperties
