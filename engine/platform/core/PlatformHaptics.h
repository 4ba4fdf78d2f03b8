#pragma once

#include "engine/events/Event.h"

namespace engine {

// The device's haptics: plays a feedback type by number (0 selection, 1 success, 2 warning, 3 failure,
// 4..8 light, medium, heavy, rigid and soft impacts) and reports when a pattern has stopped.
class PlatformHaptics {
public:
    virtual ~PlatformHaptics() = default;
    virtual void Play(int feedbackType) = 0;
    Event<> patternStopped;
};

// Haptics of a machine without a vibration device: counts what was asked and traces it at debug level.
class DesktopHaptics : public PlatformHaptics {
public:
    void Play(int feedbackType) override;
    int playCount() const { return playCount_; }
    int lastFeedbackType() const { return lastType_; }

private:
    int playCount_ = 0;
    int lastType_ = -1;
};

}  // namespace engine
