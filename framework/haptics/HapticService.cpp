#include "framework/haptics/HapticService.h"

#include "engine/platform/core/PlatformHaptics.h"

namespace OrvexCoreModules::OrvexCore::Module::Haptic {

HapticService::HapticService(engine::PlatformHaptics& platform) : platform_(&platform) {
    stoppedToken_ = platform_->patternStopped.Add([this] { playing_ = false; });
}

HapticService::~HapticService() { platform_->patternStopped.Remove(stoppedToken_); }

void HapticService::Play(FeedbackType type) {
    if (!enabled_) return;
    playing_ = true;
    platform_->Play(static_cast<int>(type));
}

}  // namespace OrvexCoreModules::OrvexCore::Module::Haptic
