#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes pictures as PNG files.
class PngFile {
public:
    // RGBA rows, top row first. False, with the reason, when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
                      std::string& error);
};

}  // namespace engine
