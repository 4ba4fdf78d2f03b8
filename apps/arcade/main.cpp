// The arcade sample: a ball steered through small mazes, collecting every coin before the time runs out.
//   arcade                      plays in a window, progress kept in the player's data folder
//   arcade --headless --bot --levels N --seed S [--skill F]
//                               the bot plays N levels from a fresh save and prints what happened

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arcade/ArcadeBot.h"
#include "arcade/ArcadeGame.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/core/Platform.h"
#include "engine/platform/core/PlayerDataFolder.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RunLoop.h"
#include "engine/save/FileSaveBackend.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelSignals.h"

namespace {

namespace Levels = OrvexCore::Game::Levels;
namespace Signals = OrvexCore::Game::Misc::OCSgnl;

// A level of the arcade takes at most this long, so a bot run that gets nowhere still ends.
constexpr double kLongestLevelSeconds = 120.0;

// The level count ends a run only together with the bot, or through the time limit of a headless
// run; a person playing in a window is not stopped by it.
struct Options {
    bool headless = false;
    bool bot = false;
    bool help = false;
    int levels = 10;
    std::uint32_t seed = 1;
    float skill = 1.0f;
    std::string screenshot;
    int frames = 0;
};

const char* Usage() {
    return "usage: arcade [--headless] [--bot] [--levels N] [--seed S] [--skill 0..1]\n"
           "              [--screenshot FILE.png --frames N] [--help]\n";
}

// Reads the value after args[i] and moves i onto it, so the loop in Parse steps past it. On
// failure error is filled and out may already hold a half-accepted number, which does no harm
// because Parse then drops all the options.
template <class T>
bool Number(const std::vector<std::string>& args, size_t& i, T& out, std::string& error) {
    if (i + 1 >= args.size()) {
        error = args[i] + " needs a value";
        return false;
    }
    try {
        size_t used = 0;
        const std::string& text = args[++i];
        if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(std::stod(text, &used));
        } else {
            const long long value = std::stoll(text, &used);
            // Without this, "--seed -3" would wrap to 4294967293 in the unsigned seed. The throw
            // lands in the handler below, like the other bad numbers.
            if (value < 0) throw std::out_of_range("negative");
            out = static_cast<T>(value);
        }
        // The conversions stop at the first character they can't use: "12x" gives 12 with used at
        // 2, while the text is 3 long, so it is refused.
        if (used != text.size()) throw std::invalid_argument("trailing");
        return true;
    } catch (const std::exception&) {
        // i was moved before anything could throw, so the option's name is now one place back.
        error = args[i - 1] + " takes a number, not '" + args[i] + "'";
        return false;
    }
}

// Stops at the first bad argument and returns nothing. Asking for help only sets a flag, so a bad
// option beside --help is still an error.
std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--bot") {
            options.bot = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--screenshot") {
            if (i + 1 >= args.size()) {
                error = "--screenshot needs a file";
                return std::nullopt;
            }
            options.screenshot = args[++i];
        } else if (arg == "--frames") {
            if (!Number(args, i, options.frames, error)) return std::nullopt;
        } else if (arg == "--levels") {
            if (!Number(args, i, options.levels, error)) return std::nullopt;
        } else if (arg == "--seed") {
            if (!Number(args, i, options.seed, error)) return std::nullopt;
        } else if (arg == "--skill") {
            if (!Number(args, i, options.skill, error)) return std::nullopt;
            // Number refuses negatives only for whole numbers, so a negative skill is caught here
            // along with zero.
            if (options.skill <= 0.0f || options.skill > 1.0f) {
                error = "--skill takes a number above 0 and up to 1";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

// Counts the levels as they end.
struct Tally {
    int won = 0;
    int failed = 0;
    bool hooked = false;

    // Called on every pass of the loop because the level manager may not exist yet. The flag keeps
    // a second subscription from counting each level twice. The handlers hold this, so a hooked
    // Tally must not be moved or copied.
    void Hook() {
        Levels::LevelManager* manager = Levels::LevelManager::instance();
        if (hooked || !manager) return;
        hooked = true;
        // Win and Fail are raised on the level's own hub, so they are subscribed to again for each
        // level that runs.
        manager->onLevelRun.On([this](Levels::Level* level) {
            if (!level || !level->hub) return;
            level->hub->Get<Signals::LevelSignals::Win>().On([this](Levels::Level*) { ++won; });
            level->hub->Get<Signals::LevelSignals::Fail>().On([this](Levels::Level*) { ++failed; });
        });
    }
    int played() const { return won + failed; }
};

int Run(const Options& options) {
    engine::EngineConfig config;
    config.seed = options.seed;
    // A headless run is throwaway: it starts from a fresh save and never touches the player's progress.
    if (!options.headless && options.screenshot.empty()) {
        const std::string folder = engine::PlayerDataFolder();
        // With no folder to write to, the config keeps the save backend it was made with.
        if (!folder.empty()) {
            config.saveBackend = std::make_shared<engine::FileSaveBackend>();
            config.saveName = folder + "/ArcadeSave.json";
        }
    }
    // Declared before the game, platform, loop and bot that use it, so it is destroyed after them.
    engine::Engine engine(config);
    arcade::ArcadeGame game(engine);
    game.Start();

    std::unique_ptr<engine::Platform> platform;
    if (options.headless) {
        platform = std::make_unique<engine::HeadlessPlatform>();
    } else {
        platform = engine::CreateWindowPlatform();
    }
    engine::WindowOptions window;
    window.screenshotPath = options.screenshot;
    window.frames = options.frames;
    engine::RunLoop loop(engine, *platform, window);
    if (!loop.Start()) return 1;

    auto script = std::make_shared<engine::ScriptedInput>();
    engine.input().AddSource(script);
    std::optional<arcade::ArcadeBot> bot;
    if (options.bot) bot.emplace(engine, *script, options.skill);
    Tally tally;
    // Game seconds, not real ones: the default 10 levels give 120 * 10 = 1200.
    const double limit = kLongestLevelSeconds * options.levels;
    while (true) {
        tally.Hook();
        // Both limits depend on the mode. A bot stops after enough finished levels, a headless run
        // also at the time limit, and a window without the bot runs until Step returns false.
        if (options.bot && tally.played() >= options.levels) break;
        if (options.headless && engine.time().time() > limit) break;
        // The bot acts before the step, so its input is in the script when that frame runs.
        if (bot) bot->Act();
        if (!loop.Step()) break;
    }
    const Levels::LevelManager* manager = Levels::LevelManager::instance();
    std::printf("levels_played = %d\n", tally.played());
    std::printf("levels_won = %d\n", tally.won);
    std::printf("levels_failed = %d\n", tally.failed);
    std::printf("level_number = %d\n", manager ? manager->levelNumSaveProperty->value() : 0);
    std::printf("game_seconds = %.1f\n", engine.time().time());
    // Lost levels and a reached time limit still exit with 0; a caller has to read the printed
    // counts. Only a loop that can't start gives 1.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<Options> options = Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "arcade: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", Usage());
        return 0;
    }
    return Run(*options);
}
