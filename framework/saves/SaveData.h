#pragma once

namespace OrvexCore::Game::SaveProperties {

template <class T>
class SavePropertyData;

// Base of a stored record: every setter calls DispatchChange, which saves the property that owns the
// record and announces the change. The owner is not stored, and a copy of a record has no owner.
template <class T>
class SaveData {
public:
    SaveData() = default;
    SaveData(const SaveData&) {}
    // The record keeps its own owner when another record's fields are assigned to it.
    SaveData& operator=(const SaveData&) { return *this; }

    void SetSaveProperty(SavePropertyData<T>* property) { _saveProperty = property; }
    SavePropertyData<T>* saveProperty() const { return _saveProperty; }

protected:
    ~SaveData() = default;
    // Defined with SavePropertyData.
    void DispatchChange();

private:
    SavePropertyData<T>* _saveProperty = nullptr;
};

}  // namespace OrvexCore::Game::SaveProperties
