/*
 * Puts dumbbells into a guest's hands on placement and destroys them on removal. GetHands picks
 * the hand bones of the look worn at that moment, SpawnDumbells creates one copy of the template
 * under each, and _spawnedDumbells remembers them for OnRemoveGuest.
 */
#include "game/guests/Dumbells.h"

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestModelSwapper.h"
#include "game/guests/GuestVariant.h"

namespace hotel {

std::vector<engine::Transform*> Dumbells::GetHands(const Guest& guest) const {
    GuestVariant* look = guest.Model() ? guest.Model()->Current() : nullptr;
    engine::Transform* left = look ? look->LeftHand() : nullptr;
    engine::Transform* right = look ? look->RightHand() : nullptr;
    std::vector<engine::Transform*> hands;
    // _handSide counts only while _bothHands is false; with both, the left hand comes first.
    if (_bothHands || _handSide == HandSide::Left) hands.push_back(left);
    if (_bothHands || _handSide == HandSide::Right) hands.push_back(right);
    // Missing bones are pushed as null and dropped here. With both hands wanted and no left bone,
    // {null, right} becomes {right}: the error is logged and one dumbbell still appears.
    if (std::erase(hands, nullptr) > 0)
        engine::Log::Error("Gym place '" + name() + "' needs hand bones on the look of '" + guest.name() +
                           "'; it holds no dumbbell there");
    return hands;
}

void Dumbells::SpawnDumbells(const Guest& guest) {
    if (!_dumbellTemplate) {
        engine::Log::Error("Gym place '" + name() + "' has no dumbbell template");
        return;
    }
    for (engine::Transform* hand : GetHands(guest))
        if (engine::GameObject* dumbbell = engine().Instantiate(*_dumbellTemplate, hand))
            _spawnedDumbells.emplace_back(dumbbell);
}

void Dumbells::OnPlaceGuest(Guest& guest) {
    SpecefiedAnimationPlace::OnPlaceGuest(guest);
    SpawnDumbells(guest);
}

void Dumbells::OnRemoveGuest(Guest& guest) {
    SpecefiedAnimationPlace::OnRemoveGuest(guest);
    // The handles let this skip dumbbells that are already gone, for example destroyed together
    // with the hand they hung from.
    for (const engine::Handle<engine::GameObject>& dumbbell : _spawnedDumbells)
        if (dumbbell) engine().Destroy(dumbbell.get());
    _spawnedDumbells.clear();
}

}  // namespace hotel
