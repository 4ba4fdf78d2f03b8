#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hotel {

// What the command line asked the game to do.
struct RunnerOptions {
    bool headless = false;
    bool demo = false;
    bool frameworkDemo = false;
    bool help = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::uint32_t seed = 1;
    std::string screenshot;

    // Leaves `error` empty on success; otherwise it names the bad option.
    static RunnerOptions Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace hotel
