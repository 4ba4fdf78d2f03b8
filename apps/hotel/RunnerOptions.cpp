/*
 * Turns the command line into a RunnerOptions value or a single error message. Parse walks the
 * arguments once from left to right, converts numbers through ParseNumber and checks each range on
 * the spot, then rejects options that contradict each other. User text quoted in a message goes
 * through Printable first. The first problem found ends the parse, and the options returned with
 * it may be half filled, so a caller must look at `error` before using them.
 */
#include "RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace hotel {

namespace {
// Succeeds only when the whole text is one number: "12x" fails for integers and floating point
// alike. The integer branch may already have written `out` by then (12 in this case), so use it
// only after a true result. from_chars accepts no leading space or plus sign, and no minus sign
// for an unsigned type.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            double value = std::stod(text, &used);
            // stod stops quietly at the first character it cannot use and accepts "inf" and "nan",
            // so both the length and the value need checking.
            if (used != text.size() || !std::isfinite(value)) return false;
            out = static_cast<T>(value);
            return true;
        } catch (...) {
            // stod throws when the text holds no number and when the value does not fit a double,
            // such as "1e999"; both become a plain false.
            return false;
        }
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

// Command-line text as it may be shown on a terminal: control characters become \xNN.
std::string Printable(const std::string& text) {
    std::string out;
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, pass through instead of comparing as
    // negative and being escaped.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            // Room for a backslash, an x, two hex digits and the terminator; a newline becomes
            // \x0a.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}
}  // namespace

// The limits and the default seed are typed out in this text, so a change to kMaxFrames,
// kMaxSeconds or the seed's default must be repeated here.
const char* RunnerOptions::Usage() {
    return "usage: hotel [--headless] [--bot] [--frames N] [--seconds S] [--seed N] [--demo] "
           "[--framework-demo] "
           "[--screenshot "
           "FILE.png]\n"
           "  --headless          run without a window, in fixed 1/60 s frames\n"
           "  --bot               the autoplay bot plays; the run ends with its summary (name = value)\n"
           "  --frames N          stop after N frames (1 to 2147483647)\n"
           "  --seconds S         stop after S seconds of frame time (more than 0, at most 35791394)\n"
           "  --seed N            seed of the game's random source (0 to 4294967295, default 1)\n"
           "  --demo              open the engine demo scene (in a window)\n"
           "  --framework-demo    open the framework demo scene: windows, pop-ups, flying icons (in a "
           "window)\n"
           "  --screenshot FILE   render --frames frames off screen and write FILE as PNG (in a window)\n";
}

RunnerOptions RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions options;
    error.clear();
    // A repeated option overwrites the earlier one, so the last value wins.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like: in "--screenshot --bot" the file name is
        // "--bot". Advancing `i` here keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + Printable(arg) + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--bot") {
            options.bot = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--framework-demo") {
            options.frameworkDemo = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            long frames = 0;
            if (!value(text)) return options;
            if (!ParseNumber(text, frames) || frames < 1 || frames > kMaxFrames) {
                error = "--frames needs a whole number of frames from 1 to " + std::to_string(kMaxFrames) +
                        ", not '" + Printable(text) + "'";
                return options;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(text)) return options;
            if (!ParseNumber(text, seconds) || !(seconds > 0.0) || seconds > kMaxSeconds) {
                error = "--seconds needs a number of seconds above 0 and at most " +
                        std::to_string(static_cast<long>(kMaxSeconds)) + ", not '" + Printable(text) + "'";
                return options;
            }
            options.seconds = seconds;
        } else if (arg == "--seed") {
            std::uint32_t seed = 0;
            if (!value(text)) return options;
            // The 32-bit type enforces the range by itself: from_chars reports 4294967296 as out
            // of range.
            if (!ParseNumber(text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + Printable(text) + "'";
                return options;
            }
            options.seed = seed;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return options;
            // An empty argument still counts as a value for the lambda, so it is caught
            // separately.
            if (options.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return options;
            }
        } else {
            error = "unknown option '" + Printable(arg) + "'";
            return options;
        }
    }
    // Checked after the loop so that the order of the options does not matter. The first matching
    // pair gives the message, even when several apply or --help was also given.
    if (options.headless && !options.screenshot.empty())
        error = "--screenshot draws a picture, which a --headless run has none of";
    else if (options.headless && options.demo)
        error = "--demo opens a window; it cannot run with --headless";
    else if (options.headless && options.frameworkDemo)
        error = "--framework-demo opens a window; it cannot run with --headless";
    else if (options.demo && options.frameworkDemo)
        error = "--demo and --framework-demo open different scenes; choose one";
    else if (options.bot && options.demo)
        error = "--bot plays the hotel, which the --demo scene is not";
    else if (options.bot && options.frameworkDemo)
        error = "--bot plays the hotel, which the --framework-demo scene is not";
    return options;
}

}  // namespace hotel
