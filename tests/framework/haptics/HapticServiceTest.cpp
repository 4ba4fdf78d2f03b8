#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/core/PlatformHaptics.h"
#include "framework/haptics/HapticService.h"

namespace {

using OrvexCoreModules::OrvexCore::Module::Haptic::HapticService;

// A device that reports the end of a pattern only when told to.
class SlowDevice : public engine::PlatformHaptics {
public:
    std::vector<int> played;
    void Play(int type) override { played.push_back(type); }
};

TEST(HapticServiceTest, EffectsMapToFeedbackTypesAndPlayingFollowsTheDevice) {
    SlowDevice device;
    HapticService service(device);
    service.Selection();
    service.Warning();
    service.SoftImpact();
    EXPECT_EQ(device.played, (std::vector<int>{0, 2, 8}));
    EXPECT_TRUE(service.playing());
    device.patternStopped.Invoke();
    EXPECT_FALSE(service.playing());
}

TEST(HapticServiceTest, DisabledServicePlaysNothingAndKeepsPlayingAsItWas) {
    SlowDevice device;
    HapticService service(device);
    service.SetEnabled(false);
    service.HeavyImpact();
    EXPECT_TRUE(device.played.empty());
    EXPECT_FALSE(service.playing());
}

TEST(HapticServiceTest, DesktopBackEndCountsAndEndsAtOnce) {
    engine::DesktopHaptics desktop;
    HapticService service(desktop);
    service.Success();
    service.Selection();
    EXPECT_EQ(desktop.playCount(), 2);
    EXPECT_EQ(desktop.lastFeedbackType(), 0);
    EXPECT_FALSE(service.playing());
}

}  // namespace
