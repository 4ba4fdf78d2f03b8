/*
 * Turns pointer events into a pressed flag and a click event, starting neither unless the button
 * is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
