/*
 * Refreshes on each StackChanged while enabled, and once in Start for the initial count.
 */
#include "game/ui/DropButton.h"

#include "game/characters/Stack.h"

namespace hotel {

void DropButton::OnEnable() {
    if (!_stack) return;
    _subscribed = _stack;
    _changedToken = _stack->StackChanged.Add([this] { Refresh(); });
}

void DropButton::OnDisable() {
    // Uses the stack that was subscribed to, even if _stack has been set to another since.
    if (_subscribed) _subscribed->StackChanged.Remove(_changedToken);
    _subscribed.Reset();
}

void DropButton::Start() {
    Refresh();
}

void DropButton::Refresh() {
    if (!_stack) return;
    if (_stack->ItemsCount() <= 0) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace hotel
