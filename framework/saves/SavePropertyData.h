#pragma once

#include <optional>

#include "framework/saves/SaveData.h"
#include "framework/saves/SaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// A save property whose value is a record (T derives from SaveData<T>): the record is changed in place
// through its own setters, each of which saves this property.
template <class T>
class SavePropertyData : public SaveProperty<T> {
public:
    using SaveProperty<T>::SaveProperty;

    // The record itself, for calling its setters.
    T& value() {
        if (!this->_loaded) this->Load();
        return this->_value;
    }

    // A fresh copy of the record made once by CreateDefault; the kept one is never handed out, so
    // changes to the current record cannot leak into the default.
    T defaultValue() override {
        if (!_defaultValue) _defaultValue = CreateDefault();
        return *_defaultValue;
    }

protected:
    void OnLoad() override { this->_value.SetSaveProperty(this); }
    virtual T CreateDefault() { return T(); }

private:
    std::optional<T> _defaultValue;
};

template <class T>
void SaveData<T>::DispatchChange() {
    if (!_saveProperty) return;
    _saveProperty->Save();
    _saveProperty->onChange().Dispatch(static_cast<T&>(*this));
}

}  // namespace OrvexCore::Game::SaveProperties
