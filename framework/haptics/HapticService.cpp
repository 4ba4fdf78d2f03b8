/*
 * Sends each effect to the current haptics device and clears the playing flag when that device
 * reports a stopped pattern. The device is looked up anew for each effect, and the service starts
 * listening to it before playing on it.
 */
#include "framework/haptics/HapticService.h"

#include "engine/platform/core/PlatformHaptics.h"
#include "engine/runtime/Engine.h"

namespace OrvexCoreModules::OrvexCore::Module::Haptic {

HapticService::HapticService(engine::Engine& engine) : engine_(&engine) {
    Follow(engine.haptics());
}

HapticService::HapticService(engine::PlatformHaptics& platform) : fixed_(&platform) {
    Follow(platform);
}

void HapticService::Play(FeedbackType type) {
    if (!enabled_) return;
    engine::PlatformHaptics& device = Device();
    if (&device != followed_) Follow(device);
    // Set before the device plays, so that a stop reported during the call still clears it.
    playing_ = true;
    device.Play(static_cast<int>(type));
}

engine::PlatformHaptics& HapticService::Device() {
    return fixed_ ? *fixed_ : engine_->haptics();
}

void HapticService::Follow(engine::PlatformHaptics& device) {
    followed_ = &device;
    std::weak_ptr<HapticService*> self = self_;
    engine::PlatformHaptics* source = &device;
    device.patternStopped.Add([self, source] {
        // A stop from a device that has since been replaced must not clear the flag for the new
        // one.
        auto alive = self.lock();
        if (alive && (*alive)->followed_ == source) (*alive)->playing_ = false;
    });
}

}  // namespace OrvexCoreModules::OrvexCore::Module::Haptic
