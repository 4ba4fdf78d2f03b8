#pragma once

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/events/Log.h"

// What every fuzz target shares: the input as text, a scratch folder for loaders that read files, and a
// silent log (the loaders log every bad input, which would drown the fuzzer's own output).
namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("hotel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline std::filesystem::path WriteScratch(const std::string& relative, const std::string& text) {
    const auto path = ScratchFolder() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

// Lives for the whole run.
inline void SilenceLog() {
    static engine::LogCapture* capture = new engine::LogCapture;
    capture->Clear();
}

}  // namespace fuzz
