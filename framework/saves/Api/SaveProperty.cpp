/*
 * Fetches a property's save store from the injector, and turns use of a missing store into a
 * std::logic_error that names the property's key.
 */
#include "framework/saves/Api/SaveProperty.h"

#include <stdexcept>
#include <string>

#include "engine/di/Injector.h"
#include "engine/save/SaveStore.h"

namespace OrvexCore::Game::SaveProperties::Api {

void SaveProperty::InjectStore(engine::Injector& injector, engine::SaveStore*& store) {
    injector.Get(store);
}

void SaveProperty::FailWithoutStore(const char* key) {
    throw std::logic_error(std::string("Save property ") + key + " has no save store: inject it or pass it.");
}

}  // namespace OrvexCore::Game::SaveProperties::Api
