/*
 * Takes a place one way, from unbought to bought, and keeps that step in the save store. Awake
 * restores the flag or, while a required place is still unbought, subscribes to that place's
 * Bought event, which then raises AvailableToBuy here. Buy changes the flag and the record first
 * and only then informs listeners and the subclass hook.
 */
#include "game/places/Place.h"

#include "engine/events/Log.h"
#include "engine/platform/core/Analytics.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/save/SaveStore.h"

namespace hotel {

bool Place::IsAvailableToBuy() const {
    if (_buyOutside) return false;
    return !_requiredPlaceToBuy || _requiredPlaceToBuy->IsBought();
}

void Place::Awake() {
    // A place marked as bought in the scene never consults its record.
    if (_isBought) return;
    _isBought = GetSave().Bought;
    if (_isBought || IsAvailableToBuy() || !_requiredPlaceToBuy) return;
    _requiredBoughtToken = _requiredPlaceToBuy->Bought.Add([this] { OnRequiredPlaceBought(); });
}

void Place::OnRequiredPlaceBought() {
    _requiredPlaceToBuy->Bought.Remove(_requiredBoughtToken);
    if (!_isBought) AvailableToBuy.Invoke();
}

void Place::Buy() {
    if (_isBought) return;
    if (_saveBuyInAnalytics)
        engine().analytics().ProgressionEvent(engine::ProgressionStatus::Complete, _id, "Bought");
    // Set before Bought is raised: a listener that calls Buy again returns at the top, and a
    // dependent place already finds its requirement met. The record written next carries progress
    // 0, replacing any partial payment.
    _isBought = true;
    if (HasId()) engine().saves().Save(_id, PlaceSave{true, 0});
    Bought.Invoke();
    OnBuy();
}

void Place::Save(int buyProgress) {
    if (HasId()) engine().saves().Save(_id, PlaceSave{_isBought, buyProgress});
}

PlaceSave Place::GetSave() const {
    if (!HasId()) return PlaceSave{};
    return GetSave(engine().saves(), _id);
}

PlaceSave Place::GetSave(engine::SaveStore& saves, const std::string& id) {
    return saves.Load(id, PlaceSave{});
}

void Place::ShowCamera() {
    if (_buyCamera) _buyCamera->gameObject().SetActive(true);
}

void Place::HideCamera() {
    if (_buyCamera) _buyCamera->gameObject().SetActive(false);
}

// Every place keeps its record under its identifier; without one its purchase would not survive a restart.
bool Place::HasId() const {
    if (!_id.empty()) return true;
    if (!_reportedMissingId) {
        _reportedMissingId = true;
        engine::Log::Error("Place '" + name() +
                           "' has no identifier; its purchase and progress are not saved");
    }
    return false;
}

}  // namespace hotel
