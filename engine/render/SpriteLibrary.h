#pragma once

#include <string_view>
#include <vector>

namespace engine {

class SpritePainter;

// The sprites the engine draws in code, by the ids that UI images name. The icons are the five carried
// items, a banknote and an arrow pointing up; the "ui/" sprites are the pieces controls are made of.
class SpriteLibrary {
public:
    static constexpr std::string_view kWhite = "ui/white";
    static constexpr std::string_view kCircle = "ui/circle";
    static constexpr std::string_view kRing = "ui/ring";
    // A rounded rectangle drawn nine-sliced, so that its corners keep their shape at any size.
    static constexpr std::string_view kRounded = "ui/rounded";
    static constexpr std::string_view kJoystickBase = "ui/joystick_base";
    static constexpr std::string_view kJoystickKnob = "ui/joystick_knob";
    static constexpr std::string_view kTowel = "icon/towel";
    static constexpr std::string_view kWater = "icon/water";
    static constexpr std::string_view kCoffee = "icon/coffee";
    static constexpr std::string_view kBurger = "icon/burger";
    static constexpr std::string_view kCleaningTool = "icon/cleaning_tool";
    static constexpr std::string_view kBill = "icon/bill";
    static constexpr std::string_view kArrow = "icon/arrow";

    static const std::vector<std::string_view>& Ids();
    // The nine-slice border in sprite pixels of a sprite of `size` pixels; 0 for sprites drawn whole.
    static float Border(std::string_view id, int size);
    // Paints the sprite; false for an id that is not in the library.
    static bool Paint(std::string_view id, SpritePainter& painter);
};

}  // namespace engine
