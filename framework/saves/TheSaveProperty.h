#pragma once

#include <string>
#include <utility>

#include "framework/saves/SaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// A save property whose key and default are given when it is made.
template <class T>
class TheSaveProperty : public SaveProperty<T> {
public:
    TheSaveProperty(std::string key, T defaultValue)
        : _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}
    TheSaveProperty(engine::SaveStore& store, std::string key, T defaultValue)
        : SaveProperty<T>(store), _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}

    std::string key() const override { return _key; }
    T defaultValue() override { return _defaultValue; }

private:
    std::string _key;
    T _defaultValue;
};

}  // namespace OrvexCore::Game::SaveProperties
