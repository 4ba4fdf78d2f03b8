/*
 * Runs the game from the command line. The parsed options decide whether progress is kept, which
 * scene is loaded and whether a window or the headless platform drives the loop; the loop's result
 * becomes the exit code. Setup runs in a fixed order: engine, analytics, game, bot, scene,
 * platform, loop. Bad options end with code 2 and a scene that fails to load with code 1.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "DemoScene.h"
#include "FrameworkDemoScene.h"
#include "RunnerOptions.h"
#include "engine/platform/core/Analytics.h"
#include "engine/platform/core/Platform.h"
#include "engine/platform/core/PlayerDataFolder.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RunLoop.h"
#include "engine/save/FileSaveBackend.h"
#include "game/bot/AutoPlay.h"
#include "game/hotel/HotelGame.h"

namespace {

constexpr long kHeadlessDefaultFrames = 600;

// The engine of a run: the player's own saves and analytics log, or throwaway ones.
engine::EngineConfig MakeConfig(const hotel::RunnerOptions& options, bool keepProgress) {
    engine::EngineConfig config;
    config.seed = options.seed;
    config.assetsRoot = HOTEL_SOURCE_DIR "/assets";
    if (keepProgress) {
        std::string folder = engine::PlayerDataFolder();
        // With no player folder the config keeps its default save settings, and the run goes on
        // without the file backend.
        if (!folder.empty()) {
            config.saveBackend = std::make_shared<engine::FileSaveBackend>();
            config.saveName = folder + "/SaveFile.json";
        }
    }
    return config;
}

int Run(const hotel::RunnerOptions& options) {
    // Headless, screenshot, demo and bot runs are throwaway: they must not touch the player's progress.
    const bool keepProgress = !options.headless && options.screenshot.empty() && !options.demo &&
                              !options.frameworkDemo && !options.bot;
    // Declared before the game, bot and loop, which are built on it, so it is destroyed after
    // them.
    engine::Engine engine(MakeConfig(options, keepProgress));
    if (keepProgress) {
        std::string folder = engine::PlayerDataFolder();
        if (!folder.empty())
            engine.SetAnalytics(std::make_shared<engine::LocalAnalytics>(folder + "/analytics.jsonl"));
    }
    // Built for every run, but started only when neither demo scene was asked for.
    hotel::HotelGame game(engine);
    std::unique_ptr<hotel::AutoPlay> bot;
    if (options.bot) {
        bot = std::make_unique<hotel::AutoPlay>(engine);
        // Done before game.Start() below, so the hotel starts from the state this prepares.
        hotel::AutoPlay::StartPastTheTutorial(engine);
    }
    if (options.frameworkDemo) {
        if (!engine.LoadSceneNow(hotel::FrameworkDemoScene::Register(engine))) return 1;
    } else if (options.demo) {
        if (!engine.LoadSceneNow(hotel::DemoScene::Register(engine))) return 1;
    } else if (!game.Start()) {
        return 1;
    }

    // Created only after the scene has loaded, so a failed load returns before there is a
    // platform.
    std::unique_ptr<engine::Platform> platform;
    if (options.headless)
        platform = std::make_unique<engine::HeadlessPlatform>();
    else
        platform = engine::CreateWindowPlatform();
    engine::WindowOptions run;
    run.screenshotPath = options.screenshot;
    // Zero stands for no limit in both fields. Plain --headless gets 600 frames, --headless
    // --seconds 5 gets 0 frames and stops by time, and --headless --frames 30 gets 30.
    run.seconds = options.seconds.value_or(0.0);
    // A headless run has no window to close: without a limit it stops after ten seconds.
    run.frames = options.frames.value_or(options.headless && !options.seconds ? kHeadlessDefaultFrames : 0);
    engine::RunLoop loop(engine, *platform, run);
    const int code = loop.Run();
    if (options.headless)
        std::printf("headless run: %ld frames, %.2f s of game time, scene '%s'\n", engine.time().frameCount(),
                    engine.time().time(), engine.activeScene().name().c_str());
    // The tally is read once the loop has ended, so it covers the whole run.
    if (bot)
        for (const auto& [name, value] : bot->tally().Lines())
            std::printf("%s = %s\n", name.c_str(), value.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    hotel::RunnerOptions options = hotel::RunnerOptions::Parse(args, error);
    // Tested before help, so a bad option next to --help still fails. Errors go to stderr, while
    // requested help goes to stdout with code 0.
    if (!error.empty()) {
        std::fprintf(stderr, "hotel: %s\n%s", error.c_str(), hotel::RunnerOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", hotel::RunnerOptions::Usage());
        return 0;
    }
    return Run(options);
}
