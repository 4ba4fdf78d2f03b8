#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/core/PlaceSave.h"
#include "game/places/IBuyable.h"

namespace engine {
class SaveStore;
class VirtualCamera;
}  // namespace engine

namespace hotel {

// Anything in the hotel that is bought once and then stays. Its identifier is also the key of its save
// record, which holds whether it is bought and the money paid into its buy zone so far.
class Place : public engine::Behaviour, public IBuyable {
public:
    // Set in the scene.
    std::string _id;
    bool _isBought = false;
    bool _buyOutside = false;
    float _price = 0.0f;
    Place* _requiredPlaceToBuy = nullptr;
    bool _changeCameraAtBuy = false;
    engine::VirtualCamera* _buyCamera = nullptr;
    bool _saveBuyInAnalytics = false;

    // Raised once, when the place is bought.
    engine::Event<> Bought;
    // Raised when the required place has just been bought.
    engine::Event<> AvailableToBuy;

    const std::string& Id() const { return _id; }
    bool IsBought() const { return _isBought; }
    bool NeedToChangeCameraAtBuy() const { return _changeCameraAtBuy; }
    bool IsAvailableToBuy() const;

    float Price() const override { return _price; }
    bool CanBeBought() const override { return !_isBought; }
    // Does nothing when the place is already bought.
    void Buy() override;

    // Writes the record with the current bought flag and the given progress.
    void Save(int buyProgress);
    PlaceSave GetSave() const;
    // The record under `id`, or the never-saved default.
    static PlaceSave GetSave(engine::SaveStore& saves, const std::string& id);

    void ShowCamera();
    void HideCamera();

protected:
    void Awake() override;
    virtual void OnBuy() {}

private:
    bool HasId() const;
    void OnRequiredPlaceBought();

    mutable bool _reportedMissingId = false;
    engine::EventToken _requiredBoughtToken;
};

}  // namespace hotel
