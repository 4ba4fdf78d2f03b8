/*
 * Holds the window's input between two engine frames and maps GLFW key codes to the engine's. The
 * platform's callbacks push events as GLFW reports them, and Collect hands the whole batch over in
 * order of arrival.
 */
#include "engine/platform/desktop/GlfwInputSource.h"

#include <GLFW/glfw3.h>

namespace engine {

// Appends to the caller's list, keeping what is already there. The queue is emptied afterwards, so
// an event is delivered once.
void GlfwInputSource::Collect(std::vector<InputEvent>& out) {
    out.insert(out.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    pending_.clear();
}

// Letters, digits and F1 to F12 are mapped by their distance from the first of the range, which
// needs KeyCode to number each range consecutively too: GLFW_KEY_C is 2 past A and gives
// KeyCode::A + 2.
KeyCode GlfwInputSource::TranslateKey(int key) {
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - GLFW_KEY_A));
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - GLFW_KEY_0));
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - GLFW_KEY_F1));
    switch (key) {
        case GLFW_KEY_SPACE:
            return KeyCode::Space;
        case GLFW_KEY_ENTER:
            return KeyCode::Return;
        // Both Enter keys give Return, so the engine cannot tell them apart.
        case GLFW_KEY_KP_ENTER:
            return KeyCode::Return;
        case GLFW_KEY_ESCAPE:
            return KeyCode::Escape;
        case GLFW_KEY_TAB:
            return KeyCode::Tab;
        case GLFW_KEY_BACKSPACE:
            return KeyCode::Backspace;
        case GLFW_KEY_DELETE:
            return KeyCode::Delete;
        case GLFW_KEY_LEFT_SHIFT:
            return KeyCode::LeftShift;
        case GLFW_KEY_RIGHT_SHIFT:
            return KeyCode::RightShift;
        case GLFW_KEY_LEFT_CONTROL:
            return KeyCode::LeftControl;
        case GLFW_KEY_RIGHT_CONTROL:
            return KeyCode::RightControl;
        case GLFW_KEY_LEFT_ALT:
            return KeyCode::LeftAlt;
        case GLFW_KEY_RIGHT_ALT:
            return KeyCode::RightAlt;
        case GLFW_KEY_UP:
            return KeyCode::UpArrow;
        case GLFW_KEY_DOWN:
            return KeyCode::DownArrow;
        case GLFW_KEY_LEFT:
            return KeyCode::LeftArrow;
        case GLFW_KEY_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
