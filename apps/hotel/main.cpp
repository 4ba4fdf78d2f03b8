#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RunnerOptions.h"
#include "engine/platform/core/Analytics.h"
#include "engine/platform/core/HeadlessDriver.h"
#include "engine/platform/core/PlayerDataFolder.h"
#include "engine/save/FileSaveBackend.h"
#include "engine/scene/Engine.h"
#include "game/hotel/HotelGame.h"

#ifdef HOTEL_HAS_WINDOW
#include "DemoScene.h"
#include "FrameworkDemoScene.h"
#include "engine/platform/core/Platform.h"
#endif

namespace {

// The engine of a run: the player's own saves and analytics log, or throwaway ones for headless runs.
engine::EngineConfig MakeConfig(const hotel::RunnerOptions& options, bool keepProgress) {
    engine::EngineConfig config;
    config.seed = options.seed;
    config.assetsRoot = HOTEL_SOURCE_DIR "/assets";
    if (keepProgress) {
        std::string folder = engine::PlayerDataFolder();
        if (!folder.empty()) {
            config.saveBackend = std::make_shared<engine::FileSaveBackend>();
            config.saveName = folder + "/SaveFile.json";
        }
    }
    return config;
}

int RunHeadless(const hotel::RunnerOptions& options) {
    engine::Engine engine(MakeConfig(options, false));
    hotel::HotelGame game(engine);
    if (!game.Start()) return 1;
    engine::HeadlessDriver driver(engine);
    if (options.seconds)
        driver.RunSeconds(*options.seconds);
    else
        driver.Step(static_cast<int>(options.frames.value_or(600)));
    std::printf("headless run: %ld frames, %.2f s of game time, scene '%s'\n", engine.time().frameCount(),
                engine.time().time(), engine.activeScene().name().c_str());
    return 0;
}

#ifdef HOTEL_HAS_WINDOW
int RunWindow(const hotel::RunnerOptions& options) {
    // Screenshot runs are throwaway too: they must not touch the player's progress.
    bool keepProgress = options.screenshot.empty() && !options.demo && !options.frameworkDemo;
    engine::Engine engine(MakeConfig(options, keepProgress));
    if (keepProgress) {
        std::string folder = engine::PlayerDataFolder();
        if (!folder.empty())
            engine.SetAnalytics(std::make_shared<engine::LocalAnalytics>(folder + "/analytics.jsonl"));
    }
    hotel::HotelGame game(engine);
    if (options.frameworkDemo) {
        if (!engine.LoadSceneNow(hotel::FrameworkDemoScene::Register(engine))) return 1;
    } else if (options.demo) {
        if (!engine.LoadSceneNow(hotel::DemoScene::Register(engine))) return 1;
    } else if (!game.Start()) {
        return 1;
    }
    engine::WindowOptions window;
    window.screenshotPath = options.screenshot;
    window.frames = static_cast<int>(options.frames.value_or(0));
    window.seconds = options.seconds.value_or(0.0);
    return engine::RunWindowed(engine, window);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    hotel::RunnerOptions options = hotel::RunnerOptions::Parse(args, error);
    if (!error.empty()) {
        std::fprintf(stderr, "hotel: %s\n%s", error.c_str(), hotel::RunnerOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", hotel::RunnerOptions::Usage());
        return 0;
    }
    if (options.headless) return RunHeadless(options);
#ifdef HOTEL_HAS_WINDOW
    return RunWindow(options);
#else
    std::fprintf(stderr, "hotel: this build has no window; running headless\n");
    return RunHeadless(options);
#endif
}
