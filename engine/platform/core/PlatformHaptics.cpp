#include "engine/platform/core/PlatformHaptics.h"

#include <string>

#include "engine/events/Log.h"

namespace engine {

void DesktopHaptics::Play(int feedbackType) {
    ++playCount_;
    lastType_ = feedbackType;
    Log::Debug("haptics: feedback type " + std::to_string(feedbackType));
    // No device: the pattern is over as soon as it was asked for.
    patternStopped.Invoke();
}

}  // namespace engine
