/*
 * Tests of the haptic service, which turns named effects into numbered feedback types for a device
 * and remembers whether a pattern is playing. The flag is raised when an effect is played and
 * cleared by the device's stop signal, so one test device holds that signal back. The last test
 * installs the service in a project context and checks that components in different scenes receive
 * the same instance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/core/PlatformHaptics.h"
#include "engine/runtime/Engine.h"
#include "framework/haptics/HapticService.h"

namespace {

using OrvexCoreModules::OrvexCore::Module::Haptic::HapticService;

// A device that reports the end of a pattern only when told to.
class SlowDevice : public engine::PlatformHaptics {
public:
    std::vector<int> played;
    // Does not invoke patternStopped, so the service goes on playing until the test does so.
    void Play(int type) override { played.push_back(type); }
};

TEST(HapticServiceTest, EffectsMapToFeedbackTypesAndPlayingFollowsTheDevice) {
    SlowDevice device;
    HapticService service(device);
    service.Selection();
    service.Warning();
    service.SoftImpact();
    // Selection is sent as 0, Warning as 2 and SoftImpact as 8.
    EXPECT_EQ(device.played, (std::vector<int>{0, 2, 8}));
    EXPECT_TRUE(service.playing());
    device.patternStopped.Invoke();
    EXPECT_FALSE(service.playing());
}

TEST(HapticServiceTest, DisabledServicePlaysNothingAndKeepsPlayingAsItWas) {
    SlowDevice device;
    HapticService service(device);
    // A disabled service must not raise the flag either: the device gets no call and so would
    // never report an end to clear it.
    service.SetEnabled(false);
    service.HeavyImpact();
    EXPECT_TRUE(device.played.empty());
    EXPECT_FALSE(service.playing());
}

TEST(HapticServiceTest, FollowsTheEnginesCurrentDeviceAndOutlivesIt) {
    engine::Engine engine;
    HapticService service(engine);
    {
        SlowDevice device;
        // Set after the service was built, so the service has to ask the engine for its current
        // device and not keep the one it found at construction.
        engine.SetHaptics(&device);
        service.Selection();
        EXPECT_EQ(device.played, std::vector<int>{0});
        // Has to come before the scope ends, or the engine would keep a pointer to a destroyed
        // device.
        engine.SetHaptics(nullptr);
    }
    service.Failure();
    // The cast is unchecked; it relies on the engine having gone back to its desktop device after
    // the null above.
    EXPECT_EQ(static_cast<engine::DesktopHaptics&>(engine.haptics()).lastFeedbackType(), 3);
}

TEST(HapticServiceTest, DesktopBackEndCountsAndEndsAtOnce) {
    engine::DesktopHaptics desktop;
    HapticService service(desktop);
    service.Success();
    service.Selection();
    EXPECT_EQ(desktop.playCount(), 2);
    EXPECT_EQ(desktop.lastFeedbackType(), 0);
    // The desktop device reports the end while still inside Play, so the flag is already down.
    EXPECT_FALSE(service.playing());
}

}  // namespace

#include "engine/di/IInjectable.h"
#include "engine/di/ProjectContext.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"
#include "framework/haptics/HapticServiceProjectInstaller.h"

namespace {

class Buzzer : public engine::Behaviour, public engine::IInjectable {
public:
    OrvexCore::Game::API::IHapticService* haptics = nullptr;
    // Fills the field by its type; until injection it is null.
    void Inject(engine::Injector& injector) override { injector.Get(haptics); }
};

TEST(HapticServiceProjectInstallerTest, EveryScenesFieldGetsTheSameService) {
    engine::Engine engine;
    engine::ProjectContext project(engine);
    project.AddInstaller<OrvexCoreModules::OrvexCore::Module::Haptic::HapticServiceProjectInstaller>();
    // The installer has to be added before this, and the scenes loaded after it, so that the
    // service exists when their components are injected.
    project.Run();
    std::vector<OrvexCore::Game::API::IHapticService*> seen;
    for (const char* name : {"First", "Second"}) {
        // Runs when the scene is loaded, not here; the engine is captured by reference and
        // outlives the calls.
        engine.sceneList().Add(
            name, [&engine](engine::Scene&) { engine.CreateGameObject("B")->AddComponent<Buzzer>(); });
    }
    for (int i = 0; i < 2; ++i) {
        engine.LoadSceneNow(i);
        // Keeps the service pointer and not the component, which belongs to the scene just loaded.
        seen.push_back(engine.FindObjectOfType<Buzzer>()->haptics);
    }
    // Without this check two null pointers would pass as the same service.
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
