#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/ui/DayPhase.h"

namespace engine {
class DataReader;
}

namespace hotel {

// The day cycle's designer data (assets/Hotel/Ambience.json), read once per hotel scene: the order and
// length of the phases, each phase's light, background and sky, and the window lights lit in the dark.
// A missing or broken value is a logged error naming file, section and key, and its default is used.
struct AmbienceTunables {
    using Color = engine::Color;

    struct Look {
        Color lightColor = Color::FromHex(0xFFF5E0);
        float lightIntensity = 0.85f;
        Color background = Color::FromHex(0x30507A);
        Color skyTop = Color::FromHex(0x5C9EED);
        Color skyHorizon = Color::FromHex(0xE6EDFA);
        void Read(const engine::DataReader& r);
    };
    struct Window {
        engine::Vector3 at;
        engine::Vector3 size{1.2f, 1.0f, 0.05f};
        void Read(const engine::DataReader& r);
    };

    std::vector<DayPhase> order{DayPhase::Day, DayPhase::Day, DayPhase::Evening, DayPhase::Night};
    float phaseDuration = 45.0f;
    float lightDuration = 3.0f;
    float backgroundDuration = 3.0f;
    float skyDuration = 3.0f;
    float volumeDuration = 3.0f;
    Look day;
    Look evening;
    Look night;
    std::vector<DayPhase> nightVolumePhases{DayPhase::Night};
    std::vector<DayPhase> windowLightPhases{DayPhase::Evening, DayPhase::Night};
    Color windowColor = Color::FromHex(0xFFD98A);
    std::vector<Window> windows;
    // Every scene object of this name (the building's windows) gets a pane that glows with the others.
    std::string litWindowName = "Window";
    float paneScale = 1.05f;

    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text, const std::string& source);
    void Read(const engine::DataReader& r);
    const Look& LookOf(DayPhase phase) const;
};

}  // namespace hotel
