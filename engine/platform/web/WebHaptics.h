#pragma once

#include <vector>

#include "engine/platform/core/PlatformHaptics.h"

namespace engine {

// Haptics through the browser's vibration call: each feedback type plays its pattern (alternating
// vibrate and pause milliseconds). Where the browser has no vibration (desktops, some phones) or refuses
// it, nothing shakes and the pattern counts as over at once.
class WebHaptics : public PlatformHaptics {
public:
    // Patterns by feedback type number; a type without one does nothing.
    explicit WebHaptics(std::vector<std::vector<int>> patterns);
    ~WebHaptics() override;
    WebHaptics(const WebHaptics&) = delete;
    WebHaptics& operator=(const WebHaptics&) = delete;

    void Play(int feedbackType) override;

private:
    static void OnPatternOver(void* self);

    std::vector<std::vector<int>> patterns_;
    long pendingTimer_ = 0;
};

}  // namespace engine
