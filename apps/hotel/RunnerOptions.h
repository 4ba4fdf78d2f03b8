#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hotel {

// What the command line asked the game to do.
struct RunnerOptions {
    // The longest run the command line accepts, in frames, and in seconds of 1/60 s frames.
    static constexpr long kMaxFrames = 2147483647L;
    static constexpr double kMaxSeconds = static_cast<double>(kMaxFrames / 60);

    bool headless = false;
    bool demo = false;
    bool frameworkDemo = false;
    // The autoplay bot plays, and the run ends by printing what happened.
    bool bot = false;
    bool help = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::uint32_t seed = 1;
    std::string screenshot;

    // Leaves `error` empty on success; otherwise it names the bad option (out of range, malformed,
    // unknown, or contradicting another), with any control characters of the command line escaped.
    static RunnerOptions Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace hotel
