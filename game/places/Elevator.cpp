/*
 * Chooses between the rental and lift popups by whether a rental is running, and passes a chosen
 * floor on to that floor's own arrival sequence. Interact remembers the character so that Elevate
 * can later trim what it carries.
 */
#include "game/places/Elevator.h"

#include "engine/events/Log.h"
#include "game/characters/InteractableCharacter.h"
#include "game/characters/Stack.h"
#include "game/places/Floor.h"
#include "game/ui/Popup.h"

namespace hotel {

void Elevator::Interact(InteractableCharacter& character) {
    _currentInteractableCharacter = &character;
    Popup* popup = _isAvailable ? _liftPopup : _buyPopup;
    if (!popup) {
        engine::Log::Error("Elevator '" + name() + "' has no " + (_isAvailable ? "lift" : "rental") +
                           " popup");
        return;
    }
    popup->Show();
}

// Buying again while a rental runs starts a fresh full rental; the earlier one must not end it early.
void Elevator::Buy() {
    StopRoutine(_rental);
    _rental = StartRoutine(Rental());
}

// With a 60 s rental, buying again at 40 s stops the first countdown, and the lift stays available
// until 100 s.
engine::Routine Elevator::Rental() {
    _isAvailable = true;
    co_await engine::WaitForSeconds{_boughtTime};
    _isAvailable = false;
}

void Elevator::Elevate(Floor& floor) {
    if (!_playerMovement) {
        engine::Log::Error("Elevator '" + name() +
                           "' has no worker movement; it cannot take the worker to '" + floor.Id() + "'");
        return;
    }
    if (InteractableCharacter* character = _currentInteractableCharacter.get()) {
        if (Stack* stack = character->Stack()) {
            // Carrying 5 items with a limit of 3 drops 2; at or below the limit nothing is
            // dropped.
            const int extra = stack->ItemsCount() - _maxHaveInStackItems;
            if (extra > 0) stack->DropItems(extra);
        }
    }
    floor.Elevate(*_playerMovement);
}

}  // namespace hotel
