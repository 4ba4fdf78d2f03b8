/*
 * Ties the view to its guest's events: OnEnable adds one listener per row of the transition table,
 * and OnDisable removes them by their tokens.
 */
#include "game/guests/GuestView.h"

#include "engine/events/Log.h"
#include "game/guests/Guest.h"

namespace hotel {

void GuestView::OnEnable() {
    if (!_guest) {
        engine::Log::Error("Guest view '" + name() + "' has no guest to follow");
        return;
    }
    // The stored event pointers lead into the guest, so OnDisable asks this handle whether the
    // guest still exists before it follows them.
    _subscribed = _guest;
    for (const GuestViewTransition& transition : _transitions) {
        engine::Event<Guest&>* event =
            transition.Condition == GuestViewCondition::StartCheckIn ? &_guest->StartCheckIn
            : transition.Condition == GuestViewCondition::CheckedIn  ? &_guest->Populated
                                                                     : &_guest->WalkToExit;
        const bool show = transition.Action == GuestViewAction::Show;
        _tokens.emplace_back(event, event->Add([this, show](Guest& guest) {
            if (show)
                Show(guest);
            else
                Hide(guest);
        }));
    }
}

void GuestView::OnDisable() {
    if (_subscribed)
        for (auto& [event, token] : _tokens) event->Remove(token);
    _tokens.clear();
    _subscribed.Reset();
}

}  // namespace hotel
