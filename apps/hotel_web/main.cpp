// The game in a browser page: saves in the page's local storage, haptics through the browser's vibration,
// the designer data and the UI font packed with the build, and a small state call for browser tests.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/DataDocument.h"
#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/core/Platform.h"
#include "engine/platform/web/WebHaptics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RunLoop.h"
#include "engine/save/LocalStorageSaveBackend.h"
#include "game/economy/Balance.h"
#include "game/hotel/HotelGame.h"

namespace {

// The order of the engine's feedback type numbers.
constexpr const char* kFeedbackTypes[] = {"selection", "success", "warning", "failure", "light",
                                          "medium",    "heavy",   "rigid",   "soft"};

// The page's game; it lives as long as the page, past main's return.
struct Page {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::WebHaptics> haptics;
    std::unique_ptr<hotel::HotelGame> game;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::RunLoop> loop;
    std::string state;
};

Page& ThePage() {
    static Page page;
    return page;
}

std::vector<std::vector<int>> ReadVibrationPatterns(const std::string& path) {
    std::vector<std::vector<int>> patterns(std::size(kFeedbackTypes));
    engine::DataDocument document("Vibration patterns", "that feedback plays no vibration");
    document.LoadFile(path);
    const engine::DataReader root = document.Root();
    const auto section = root.object()->find("patterns");
    if (section == root.object()->end() || !section->is_object()) {
        root.Report("patterns", "is not an object of patterns");
        return patterns;
    }
    const engine::DataReader entries = root.At(*section, "patterns");
    for (std::size_t type = 0; type < patterns.size(); ++type) {
        std::vector<int> steps;
        if (!entries.Field(kFeedbackTypes[type], steps)) continue;
        if (!std::all_of(steps.begin(), steps.end(), [](int ms) { return ms >= 0 && ms <= 1000; })) {
            entries.Report(entries.PathOf(kFeedbackTypes[type]), "is not a list of 0..1000 milliseconds");
            continue;
        }
        patterns[type] = std::move(steps);
    }
    return patterns;
}

// Marks the moment the hotel is first drawn (it is drawn at the end of the frame that loads it), for the
// first-frame figure of the benchmarks.
void MarkHotelShown(engine::Scene& scene) {
    if (scene.name() != "Hotel") return;
    EM_ASM({
        if (performance.getEntriesByName('hotel-shown').length == 0) performance.mark('hotel-shown');
    });
}

}  // namespace

// The game's state as JSON, for browser tests: the active scene, the balance (null before the hotel
// exists), game time, frames and the pointers pressed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hotel_state() {
    Page& page = ThePage();
    nlohmann::json state = nlohmann::json::object();
    if (page.engine) {
        engine::Engine& engine = *page.engine;
        state["scene"] = engine.activeScene().name();
        auto* balance = engine.FindObjectOfType<hotel::Balance>();
        state["balance"] = balance ? nlohmann::json(balance->Amount()) : nlohmann::json(nullptr);
        state["time"] = engine.time().time();
        state["timeScale"] = engine.time().timeScale();
        state["frames"] = engine.time().frameCount();
        state["pointers"] = engine.input().pointerCount();
    }
    page.state = state.dump();
    return page.state.c_str();
}

int main() {
    Page& page = ThePage();
    engine::EngineConfig config;
    config.assetsRoot = "/assets";
    config.saveBackend = std::make_shared<engine::LocalStorageSaveBackend>("hotel/");
    config.saveName = "SaveFile.json";
    page.engine = std::make_unique<engine::Engine>(config);
    page.haptics = std::make_unique<engine::WebHaptics>(
        ReadVibrationPatterns(page.engine->AssetPath("Settings/WebVibration.json")));
    page.engine->SetHaptics(page.haptics.get());
    page.engine->sceneLoaded.Add(&MarkHotelShown);
    page.game = std::make_unique<hotel::HotelGame>(*page.engine);
    if (!page.game->Start()) {
        EM_ASM({
            if (Module.onFatal) Module.onFatal('The game could not start; the browser console says why.');
        });
        return 1;
    }
    // The browser's animation frames drive the loop after main returns; the page keeps it alive.
    page.platform = engine::CreateWindowPlatform();
    page.loop = std::make_unique<engine::RunLoop>(*page.engine, *page.platform, engine::WindowOptions{});
    const int code = page.loop->Run();
    if (code != 0) {
        EM_ASM({
            if (Module.onFatal) Module.onFatal('This browser cannot show the game (no WebGL2 canvas).');
        });
    }
    return code;
}
