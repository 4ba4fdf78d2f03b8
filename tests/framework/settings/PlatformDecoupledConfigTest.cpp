/*
 * Checks which value a platform-dependent setting yields: a runtime value first, then the stored
 * value of the platform if the setting is decoupled, and otherwise the default. Scoped overrides
 * change the current platform for a block, while ValueOn() asks about a platform directly.
 */
#include "framework/settings/PlatformDecoupledConfig.h"

#include <gtest/gtest.h>

namespace {

using namespace OrvexCore::Game::Configs;

TEST(PlatformDecoupledConfig, ReadsThePlatformValueOnlyWhenDecoupled) {
    BoolPlatformDecoupledConfig config(false);
    config.SetStoredValue(TargetPlatform::Android, true);
    config.SetStoredValue(TargetPlatform::iOS, false);
    config.SetStoredValue(TargetPlatform::WebGL, true);
    config.SetDecoupled(true);
    const TargetPlatform platforms[] = {TargetPlatform::Android, TargetPlatform::iOS, TargetPlatform::WebGL,
                                        TargetPlatform::Desktop};
    // Desktop has no stored value, so it yields the default, false, even while decoupled.
    const bool decoupled[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ToString(platforms[i]));
        ScopedRuntimePlatform running(platforms[i]);
        EXPECT_EQ(config.value(), decoupled[i]);
    }
    // Android and WebGL still hold true, but stored values no longer count once decoupling is off.
    config.SetDecoupled(false);
    for (TargetPlatform platform : platforms) {
        ScopedRuntimePlatform running(platform);
        EXPECT_FALSE(config.value());
    }
}

TEST(PlatformDecoupledConfig, ARuntimeValueOverridesEveryPlatformUntilReset) {
    IntPlatformDecoupledConfig config(3);
    config.SetStoredValue(TargetPlatform::iOS, 5);
    config.SetDecoupled(true);
    // 7 hides both the 5 stored for iOS and the default 3; after the reset each of them shows
    // again.
    config.SetRuntimeValue(7);
    EXPECT_EQ(config.ValueOn(TargetPlatform::iOS), 7);
    EXPECT_EQ(config.ValueOn(TargetPlatform::Android), 7);
    config.ResetRuntimeValue();
    EXPECT_FALSE(config.usesRuntimeValue());
    EXPECT_EQ(config.ValueOn(TargetPlatform::iOS), 5);
    EXPECT_EQ(config.ValueOn(TargetPlatform::Desktop), 3);
}

TEST(RuntimePlatform, ATestOverrideEndsWithItsScope) {
    const TargetPlatform before = RuntimePlatform::Current();
    {
        // The inner block ends the override before the platform is compared with the one read at
        // the start.
        ScopedRuntimePlatform ios(TargetPlatform::iOS);
        EXPECT_EQ(RuntimePlatform::Current(), TargetPlatform::iOS);
    }
    EXPECT_EQ(RuntimePlatform::Current(), before);
    EXPECT_EQ(RuntimePlatform::BuiltFor(), TargetPlatform::Desktop);
}

}  // namespace
