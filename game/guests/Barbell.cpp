/*
 * Moves a station's barbell from its stand to the guest's hands on placement and back on removal.
 */
#include "game/guests/Barbell.h"

#include "engine/events/Log.h"
#include "engine/scene/Transform.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestModelSwapper.h"
#include "game/guests/GuestVariant.h"

namespace hotel {

void Barbell::OnPlaceGuest(Guest& guest) {
    SpecefiedAnimationPlace::OnPlaceGuest(guest);
    GuestVariant* look = guest.Model() ? guest.Model()->Current() : nullptr;
    engine::Transform* left = look ? look->LeftHand() : nullptr;
    engine::Transform* right = look ? look->RightHand() : nullptr;
    // Without both hands there is no midpoint to hold the bar at, so it is left alone; the base
    // hook has already run by then.
    if (!_barbell || !left || !right) {
        engine::Log::Error("Gym place '" + name() + "' " +
                           (_barbell ? "needs both hand bones on the look of '" + guest.name() + "'"
                                     : std::string("has no barbell")) +
                           "; the barbell stays on its stand");
        return;
    }
    // The midpoint of the hands: x 0.2 and x 0.8 give x 0.5. It is set before parenting, which
    // then keeps the world position, so the bar moves with the left hand from there on.
    _barbell->SetPosition((left->position() + right->position()) * 0.5f);
    _barbell->SetParent(left, true);
}

void Barbell::OnRemoveGuest(Guest& guest) {
    SpecefiedAnimationPlace::OnRemoveGuest(guest);
    if (!_barbell || !_barbelStartPosition) return;
    _barbell->SetParent(_barbelStartPosition, true);
    _barbell->SetPosition(_barbelStartPosition->position());
}

}  // namespace hotel
