/*
 * Stands in for a window with a clock that Present advances by one fixed step.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {

bool HeadlessPlatform::Open(const WindowOptions& options, std::string&) {
    size_ = {static_cast<float>(options.width), static_cast<float>(options.height)};
    // Zero or a negative value keeps the default step of 1/60 s.
    if (options.frameSeconds > 0.0) frameSeconds_ = options.frameSeconds;
    return true;
}

void HeadlessPlatform::Present() {
    now_ += frameSeconds_;
}

bool HeadlessPlatform::Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    rgba.clear();
    width = height = 0;
    return false;
}

}  // namespace engine
