#pragma once

#include <string>
#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// One thing that happened on a device, as a back end reports it. Positions are screen pixels, origin at
// the bottom-left, y up. A pointer move of the mouse while no button is held only moves the hover position.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        KeyDown,
        KeyUp,
        ScreenResize,
        // The window or page lost focus: held keys are released and pressed pointers cancelled.
        FocusLost,
        // The app went out of sight (another tab, a minimised window, the phone's screen off) or came back.
        AppHidden,
        AppShown,
        // Forces a named axis to a value until released (scripted play, bots).
        AxisOverride,
        AxisRelease,
    };

    Type type = Type::PointerMove;
    int pointerId = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
    Vector2 size;
    std::string axis;
    float value = 0.0f;

    static InputEvent PointerDown(int id, Vector2 at) { return Pointer(Type::PointerDown, id, at); }
    static InputEvent PointerMove(int id, Vector2 at) { return Pointer(Type::PointerMove, id, at); }
    static InputEvent PointerUp(int id, Vector2 at) { return Pointer(Type::PointerUp, id, at); }
    static InputEvent PointerCancel(int id) { return Pointer(Type::PointerCancel, id, {}); }
    static InputEvent KeyDown(KeyCode k) { return Key(Type::KeyDown, k); }
    static InputEvent KeyUp(KeyCode k) { return Key(Type::KeyUp, k); }
    static InputEvent ScreenResize(Vector2 newSize) {
        InputEvent e;
        e.type = Type::ScreenResize;
        e.size = newSize;
        return e;
    }
    static InputEvent FocusLost() {
        InputEvent e;
        e.type = Type::FocusLost;
        return e;
    }
    static InputEvent AppHidden() {
        InputEvent e;
        e.type = Type::AppHidden;
        return e;
    }
    static InputEvent AppShown() {
        InputEvent e;
        e.type = Type::AppShown;
        return e;
    }
    static InputEvent AxisOverride(std::string name, float v) {
        InputEvent e;
        e.type = Type::AxisOverride;
        e.axis = std::move(name);
        e.value = v;
        return e;
    }
    static InputEvent AxisRelease(std::string name) {
        InputEvent e;
        e.type = Type::AxisRelease;
        e.axis = std::move(name);
        return e;
    }

private:
    static InputEvent Pointer(Type t, int id, Vector2 at) {
        InputEvent e;
        e.type = t;
        e.pointerId = id;
        e.position = at;
        return e;
    }
    static InputEvent Key(Type t, KeyCode k) {
        InputEvent e;
        e.type = t;
        e.key = k;
        return e;
    }
};

}  // namespace engine
