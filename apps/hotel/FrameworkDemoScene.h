#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace hotel {

// The framework's demo scene: a level loaded from the story collection behind the transition overlay, a
// HUD with a coin counter and a pivot stack, and a timeline that opens the settings dialog, flies a bunch
// of coins to the counter, unfolds the stack, opens the fail window (offer with a swinging multiplier),
// the win window and the loading overlay, then the house ads (consent, interstitial, rewarded video) over a
// house banner, while pop-up messages rise over the world and the interface.
// Its layout and timings are the asset "UI/FrameworkDemoHud".
class FrameworkDemoScene {
public:
    static constexpr const char* kName = "FrameworkDemo";
    static constexpr const char* kHud = "FrameworkHUD";
    static constexpr const char* kWindows = "Windows";

    // Adds the scene to the engine's build list and returns its build index; the framework's settings are
    // read from the engine's assets folder.
    static int Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace hotel
