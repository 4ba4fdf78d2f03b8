#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class DataReader;
}

namespace hotel {

// The look of the upgrade shop, its HUD button, the settings panel behind the gear button and its
// confirm panel (assets/Hotel/Shop.json), read once per hotel scene. Positions and sizes are reference
// pixels (1080 x 1920, portrait) from the anchor, which is a fraction of the screen. A missing or broken
// value is a logged error naming file, section and key, and its default is used.
struct ShopTunables {
    using Color = engine::Color;
    using Vector2 = engine::Vector2;

    struct HudButton {
        Vector2 anchor{1.0f, 0.8f};
        Vector2 position{-110, 0};
        Vector2 size{180, 180};
        Color color = Color::FromHex(0xFFD166);
        std::string label = "Shop";
        int fontSize = 44;
        Color textColor = Color::FromHex(0x1F1F2E);
        void Read(const engine::DataReader& r);
    };
    struct Panel {
        Vector2 size{1000, 1600};
        Color color = Color::FromHex(0x1F2A44, 0.95f);
        std::string title = "Upgrades";
        int titleFont = 64;
        Color textColor = Color::white();
        std::string closeLabel = "Close";
        Color closeColor = Color::FromHex(0xE76F51);
        void Read(const engine::DataReader& r);
    };
    struct Rows {
        float height = 130;
        float spacing = 8;
        Color color = Color::FromHex(0x2E3B5E);
        Color lockColor = Color::FromHex(0x10141F, 0.85f);
        std::string lockText = "Buy {place} to unlock";
        int nameFont = 28;
        int upgradeFont = 20;
        int priceFont = 40;
        Color buyColor = Color::FromHex(0x2A9D8F);
        Color barBack = Color::FromHex(0x1B2236);
        Color barFill = Color::FromHex(0xFFD166);
        std::string maxLabel = "Max";
        void Read(const engine::DataReader& r);
    };
    struct Settings {
        Vector2 size{760, 620};
        Color color = Color::FromHex(0x1F2A44, 0.95f);
        std::string title = "Settings";
        std::string hapticsOn = "Haptics: on";
        std::string hapticsOff = "Haptics: off";
        std::string reset = "Reset progress";
        std::string confirmQuestion = "Reset all progress?";
        std::string confirmYes = "Reset";
        std::string confirmNo = "Cancel";
        Color buttonColor = Color::FromHex(0x3A4A6B);
        Color dangerColor = Color::FromHex(0xE76F51);
        int font = 44;
        void Read(const engine::DataReader& r);
    };

    HudButton shopButton;
    HudButton gearButton{{0.0f, 1.0f}, {90, -240}, {130, 130},    Color::FromHex(0x3A4A6B),
                         "Menu",       34,         Color::white()};
    // The tutorial's pointer at the shop button, placed from the button.
    std::string hint = "Upgrades!";
    Vector2 hintOffset{-230, 0};
    Panel panel;
    Rows rows;
    Settings settings;

    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text, const std::string& source);
    void Read(const engine::DataReader& r);
};

}  // namespace hotel
