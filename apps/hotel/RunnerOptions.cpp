#include "RunnerOptions.h"

#include <charconv>
#include <cmath>

namespace hotel {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            double value = std::stod(text, &used);
            if (used != text.size() || !std::isfinite(value)) return false;
            out = static_cast<T>(value);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}
}  // namespace

const char* RunnerOptions::Usage() {
    return "usage: hotel [--headless] [--frames N] [--seconds S] [--seed N] [--demo] [--framework-demo] "
           "[--screenshot "
           "FILE.png]\n"
           "  --headless          run without a window, in fixed 1/60 s frames\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of frame time\n"
           "  --seed N            seed of the game's random source (default 1)\n"
           "  --demo              open the engine demo scene\n"
           "  --framework-demo    open the framework demo scene (windows, pop-ups, flying icons)\n"
           "  --screenshot FILE   render --frames frames off screen and write FILE as PNG\n";
}

RunnerOptions RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions options;
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--framework-demo") {
            options.frameworkDemo = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            long frames = 0;
            if (!value(text)) return options;
            if (!ParseNumber(text, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not '" + text + "'";
                return options;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(text)) return options;
            if (!ParseNumber(text, seconds) || seconds < 0) {
                error = "--seconds needs a number of seconds, not '" + text + "'";
                return options;
            }
            options.seconds = seconds;
        } else if (arg == "--seed") {
            std::uint32_t seed = 0;
            if (!value(text)) return options;
            if (!ParseNumber(text, seed)) {
                error = "--seed needs a whole number, not '" + text + "'";
                return options;
            }
            options.seed = seed;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return options;
        } else {
            error = "unknown option '" + arg + "'";
            return options;
        }
    }
    return options;
}

}  // namespace hotel
