#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class DataReader;
}

namespace hotel {

// The tutorial chain and its markers (assets/Hotel/Tutorial.json), read once per hotel scene. Each step
// names its kind and the scene's objects it works on: places by their identifier, zones, buttons and
// destinations by object name. A missing or broken value is a logged error naming file, section and
// key, and its default is used.
struct TutorialTunables {
    using Color = engine::Color;

    struct Step {
        std::string kind;
        float money = 0.0f;
        std::string place;
        std::string zone;
        bool playerZone = true;
        std::string destination;
        std::string button;
        float delay = 0.0f;
        std::string hint;
        void Read(const engine::DataReader& r);
    };

    float hideDistance = 1.5f;
    Color arrowColor = Color::FromHex(0xFFD166);
    engine::Vector3 arrowSize{0.35f, 0.05f, 0.9f};
    float arrowOffset = 1.1f;
    Color aboveArrowColor = Color::FromHex(0xFFD166);
    engine::Vector3 aboveArrowSize{0.45f, 0.7f, 0.45f};
    float aboveArrowHeight = 2.6f;
    // Buy zones of places that no step names stay hidden until the tutorial ends.
    bool hideOtherBuyZones = true;
    std::vector<std::string> hideOnStart;
    std::vector<Step> steps;

    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text, const std::string& source);
    void Read(const engine::DataReader& r);
};

}  // namespace hotel
