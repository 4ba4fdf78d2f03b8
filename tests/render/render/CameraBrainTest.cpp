/*
 * Drives a CameraBrain in a headless engine and checks which VirtualCamera it takes and how it
 * moves the real Camera there. The fixture puts Camera and CameraBrain on one object, sets a
 * one-second blend and records the switch events. Tests then add virtual cameras, step the driver
 * and read back the Camera's transform and field of view. Frame counts rest on 60 steps to a
 * second, plus the step in which a new camera is taken and the blend has not yet moved.
 */
#include "engine/render/CameraBrain.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"

namespace engine {
namespace {

class CameraBrainTest : public ::testing::Test {
protected:
    CameraBrainTest() : driver(engine) {
        GameObject* main = engine.CreateGameObject("Main Camera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        brain->SetDefaultBlend(1.0f);
        // The incoming camera comes first in the event and in the stored pair, the outgoing one
        // second.
        brain->cameraActivated.Add([this](VirtualCamera* in, VirtualCamera* out) {
            switches.push_back({in, out});
        });
    }

    // The default priority of 10 makes cameras tie unless a test passes another, and then the
    // order of enabling decides.
    VirtualCamera* Virtual(const char* name, Vector3 position, int priority = 10, float fov = 60.0f) {
        GameObject* object = engine.CreateGameObject(name);
        object->transform().SetPosition(position);
        auto* vcam = object->AddComponent<VirtualCamera>();
        vcam->SetPriority(priority);
        vcam->SetFieldOfView(fov);
        return vcam;
    }
    Vector3 position() const { return camera->transform().position(); }

    // Stays declared above the driver: members are built in declaration order, and the driver is
    // built from the engine.
    Engine engine;
    HeadlessDriver driver;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> switches;
};

// The first camera is cut to in spite of the one-second default blend, since there is none to
// blend from: the outgoing camera in the event is null.
TEST_F(CameraBrainTest, TakesTheHighestPriorityCameraAtOnceAtStart) {
    Virtual("Low", {0, 0, 0}, 5);
    VirtualCamera* high = Virtual("High", {0, 10, 0}, 20, 40.0f);
    driver.Step();
    EXPECT_EQ(brain->activeCamera(), high);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(position(), Vector3(0, 10, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].second, nullptr);
}

TEST_F(CameraBrainTest, BlendsPositionAndFieldOfViewWithEasingOverTheBlendTime) {
    VirtualCamera* stay = Virtual("Stay", {0, 0, 0}, 10, 60.0f);
    // Stay has to be live before Move exists, or the brain would see both at once and cut to one
    // of them instead of blending.
    driver.Step();
    VirtualCamera* move = Virtual("Move", {10, 0, 0}, 10, 30.0f);
    driver.Step();
    ASSERT_EQ(brain->activeCamera(), move) << "the camera enabled last wins a tie";
    EXPECT_TRUE(brain->isBlending());
    EXPECT_FLOAT_EQ(brain->activeBlendDuration(), 1.0f);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[1], std::make_pair(move, stay));

    const int checkpoints[] = {15, 30, 45};
    int stepped = 0;
    for (int frames : checkpoints) {
        driver.Step(frames - stepped);
        stepped = frames;
        // At 15 frames t is 0.25 and SmoothStep gives 0.15625, so x is 1.5625 and the field of
        // view 55.3125. At 30 frames both are exactly halfway, at 5 and 45.
        const float eased = Mathf::SmoothStep(0.0f, 1.0f, static_cast<float>(frames) / 60.0f);
        EXPECT_NEAR(position().x, 10.0f * eased, 1e-3f) << frames;
        EXPECT_NEAR(camera->fieldOfView(), 60.0f - 30.0f * eased, 1e-3f) << frames;
    }
    // That makes 61 frames of blending, one more than the 60 needed, which leaves room for
    // rounding in the summed frame times.
    driver.Step(16);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(brain->activeBlendDuration(), 0.0f);
    EXPECT_NEAR(position().x, 10.0f, 1e-5f);
}

TEST_F(CameraBrainTest, BlendsOnRealTimeWhileTheGameIsPaused) {
    Virtual("A", {0, 0, 0});
    driver.Step();
    Virtual("B", {0, 0, 8}, 11);
    engine.time().SetTimeScale(0.0f);
    // One step takes camera B and 61 carry the one-second blend past its end, though game time
    // does not advance.
    driver.Step(62);
    EXPECT_NEAR(position().z, 8.0f, 1e-5f);

    brain->SetIgnoreTimeScale(false);
    Virtual("C", {0, 0, -8}, 12);
    driver.Step(62);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(position().z, 8.0f, 1e-5f) << "a game-time blend stands still at time scale 0";
}

TEST_F(CameraBrainTest, FallsBackWhenTheLiveCameraIsSwitchedOffAndCutsWithoutBlendTime) {
    Virtual("Base", {0, 0, 0}, 10);
    VirtualCamera* top = Virtual("Top", {0, 5, 0}, 50);
    driver.Step();
    // With a blend time of 0 the change back to Base is complete within a single step, so the
    // position can be compared exactly.
    brain->SetDefaultBlend(0.0f);
    top->gameObject().SetActive(false);
    driver.Step();
    EXPECT_EQ(position(), Vector3(0, 0, 0));
    EXPECT_FALSE(brain->isBlending());
    top->gameObject().SetActive(true);
    driver.Step();
    EXPECT_EQ(brain->activeCamera(), top);
}

TEST_F(CameraBrainTest, AnInterruptedBlendGoesOnFromWhereTheCameraIs) {
    Virtual("A", {0, 0, 0}, 10);
    driver.Step();
    VirtualCamera* b = Virtual("B", {10, 0, 0}, 20);
    // The first step takes B and the other 30 bring the blend halfway, to x = 5. The wide limits
    // of 1 and 9 only make sure the blend is really under way when it is interrupted.
    driver.Step(31);
    const float reached = position().x;
    ASSERT_GT(reached, 1.0f);
    ASSERT_LT(reached, 9.0f);
    b->SetEnabled(false);
    // Disabling B makes A the target again. The new blend starts from the reached position and has
    // not moved in this first step, so x must still match.
    driver.Step();
    EXPECT_NEAR(position().x, reached, 1e-4f) << "no jump back to A";
    driver.Step(61);
    EXPECT_NEAR(position().x, 0.0f, 1e-5f);
}

TEST_F(CameraBrainTest, FollowsAtItsOffsetOrDistanceAndLooksAtItsTarget) {
    GameObject* player = engine.CreateGameObject("Player");
    player->transform().SetPosition({2, 0, 3});
    VirtualCamera* vcam = Virtual("Follow", {0, 0, 0});
    vcam->SetFollow(&player->transform());
    vcam->SetLookAt(&player->transform());
    // The camera stands at target plus offset: (2, 0, 3) + (0, 8, -6) = (2, 8, -3).
    vcam->SetFollowOffset({0, 8, -6});
    driver.Step();
    EXPECT_EQ(position(), Vector3(2, 8, -3));
    const Vector3 forward = camera->transform().forward();
    const Vector3 toPlayer = (Vector3(2, 0, 3) - Vector3(2, 8, -3)).normalized();
    EXPECT_NEAR(Vector3::Dot(forward, toPlayer), 1.0f, 1e-4f);

    player->transform().SetPosition({5, 0, 3});
    driver.Step();
    EXPECT_EQ(position(), Vector3(5, 8, -3)) << "the live camera keeps up without a blend";

    // Without a look-at target the identity rotation holds and the view runs along +z. With a zero
    // offset the distance places the camera 12 units back from the player, at z = 3 - 12 = -9.
    vcam->SetLookAt(nullptr);
    vcam->transform().SetRotation(Quaternion::identity());
    vcam->SetFollowOffset(Vector3::zero());
    vcam->SetCameraDistance(12.0f);
    driver.Step();
    EXPECT_NEAR(position().z, 3.0f - 12.0f, 1e-4f);
}

TEST_F(CameraBrainTest, NoiseShakesAroundThePlacementAndStopsAtZero) {
    VirtualCamera* vcam = Virtual("Shaky", {0, 0, 0});
    vcam->SetNoiseAmplitude(0.5f);
    float furthest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        driver.Step();
        furthest = std::max(furthest, position().magnitude());
        // The shake may exceed the amplitude itself, but has to stay under 1.8 times it, here 0.9.
        // The lower limit after the loop proves that there was a shake at all.
        EXPECT_LT(position().magnitude(), 0.5f * 1.8f);
    }
    EXPECT_GT(furthest, 0.05f);
    vcam->SetNoiseAmplitude(0.0f);
    driver.Step();
    EXPECT_EQ(position(), Vector3::zero());
}

// The brain learns of cameras as they are enabled: one switched off and on again within a frame is the
// most recent, and a second engine's cameras stay its own.
TEST_F(CameraBrainTest, CamerasEnabledLaterWinTiesAndOtherEnginesKeepTheirOwn) {
    VirtualCamera* first = Virtual("First", {0, 0, 0});
    VirtualCamera* second = Virtual("Second", {5, 0, 0});
    driver.Step();
    EXPECT_EQ(brain->activeCamera(), second);
    first->SetEnabled(false);
    first->SetEnabled(true);
    driver.Step();
    EXPECT_EQ(brain->activeCamera(), first);

    Engine other;
    HeadlessDriver otherDriver(other);
    GameObject* main = other.CreateGameObject("Other Camera");
    main->AddComponent<Camera>();
    auto* otherBrain = main->AddComponent<CameraBrain>();
    otherDriver.Step();
    EXPECT_EQ(otherBrain->activeCamera(), nullptr);
    auto* own = other.CreateGameObject("Own")->AddComponent<VirtualCamera>();
    // A priority of 1 would lose to the 10 of the first engine's cameras if the two engines shared
    // one list, so its being picked shows they are separate.
    own->SetPriority(1);
    otherDriver.Step();
    driver.Step();
    EXPECT_EQ(otherBrain->activeCamera(), own);
    EXPECT_EQ(brain->activeCamera(), first);
}

}  // namespace
}  // namespace engine
