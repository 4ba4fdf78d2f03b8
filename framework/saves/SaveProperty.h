#pragma once

#include <string>
#include <utility>

#include "engine/save/SaveStore.h"
#include "framework/saves/Api/SaveProperty.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::SaveProperties {

// One persisted value: knows its key and default, reads itself from the save store on first use, writes
// itself on every change and announces the change. The store is injected, or given when it is made.
template <class T>
class SaveProperty : public Api::SaveProperty {
public:
    SaveProperty() = default;
    explicit SaveProperty(engine::SaveStore& store) : _store(&store) {}
    SaveProperty(const SaveProperty&) = delete;
    SaveProperty& operator=(const SaveProperty&) = delete;

    virtual void Inject(engine::Injector& injector) { InjectStore(injector, _store); }

    const T& value() {
        if (!_loaded) Load();
        return _value;
    }
    // A write counts as a load: the written value stays the current one even when it is not stored.
    void SetValue(T value) {
        _value = std::move(value);
        _loaded = true;
        OnLoad();
        Save();
        _onChange.Dispatch(_value);
    }

    void Save() {
        if (!allowToSave) return;
        store().Save(key(), _value);
        OnSave();
    }

    void Load() {
        const bool loadedBefore = _loaded;
        _loaded = true;
        T loaded = defaultValue();
        switch (store().TryLoad(key(), loaded)) {
            case engine::SaveLoadStatus::Loaded:
            case engine::SaveLoadStatus::Absent:
                _value = std::move(loaded);
                break;
            // The store has logged the problem; a value read before is better than the default.
            case engine::SaveLoadStatus::Unusable:
                if (!loadedBefore) _value = std::move(loaded);
                break;
        }
        OnLoad();
    }

    OrvexSignals::TheSignal<T>& onChange() { return _onChange; }
    bool isLoaded() const { return _loaded; }

    bool allowToSave = true;

    virtual std::string key() const = 0;
    virtual T defaultValue() = 0;

protected:
    virtual void OnSave() {}
    virtual void OnLoad() {}

    engine::SaveStore& store() {
        if (!_store) FailWithoutStore(key().c_str());
        return *_store;
    }

    T _value{};
    bool _loaded = false;

private:
    engine::SaveStore* _store = nullptr;
    OrvexSignals::TheSignal<T> _onChange;
};

}  // namespace OrvexCore::Game::SaveProperties
