/*
 * Show stores an action and activates the panel; Confirm runs the action and Decline drops it, and
 * both then deactivate the panel.
 */
#include "game/ui/ConfirmPopup.h"

#include <atomic>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace hotel {

namespace {

// Counts from 1 across all engines; atomic, so panels created on different threads still get
// distinct numbers.
std::uint64_t NextCreationOrder() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

ConfirmPopup::ConfirmPopup() : _creationOrder(NextCreationOrder()) {}

ConfirmPopup* ConfirmPopup::Instance(const engine::Engine& engine) {
    ConfirmPopup* newest = nullptr;
    for (ConfirmPopup* popup : engine.FindObjectsOfType<ConfirmPopup>(true)) {
        // Of panels numbered 2 and 5 the one with 5 wins, whatever order the search returns them
        // in.
        if (!newest || popup->_creationOrder > newest->_creationOrder) newest = popup;
    }
    return newest;
}

void ConfirmPopup::Show(std::function<void()> action) {
    _currentAction = std::move(action);
    gameObject().SetActive(true);
}

void ConfirmPopup::Confirm() {
    if (_currentAction) _currentAction();
    Hide();
}

void ConfirmPopup::Decline() {
    _currentAction = nullptr;
    Hide();
}

void ConfirmPopup::Hide() {
    gameObject().SetActive(false);
}

}  // namespace hotel
