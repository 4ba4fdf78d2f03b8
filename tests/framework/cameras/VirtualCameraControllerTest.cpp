/*
 * Runs the virtual camera services in a small headless scene: registering and switching cameras,
 * timed returns, blends, shakes and distance requests. The scene struct builds a real camera with
 * a brain and three virtual ones, binds them in a container and lets the services pick them up
 * from there. Switching changes the active objects at once, while the brain follows when a frame
 * is driven. Timed effects are therefore checked by running the driver for a little less and then
 * a little more than their length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/events/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "framework/cameras/MainVCamDistanceController.h"
#include "framework/cameras/VCamMainShakeController.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/cameras/VirtualCameraId.h"
#include "framework/cameras/VirtualCameraSignals.h"
#include "framework/signals/SignalHub.h"

namespace {

using namespace OrvexCore::Game::Cameras;
using Switch = OrvexCore::Game::Misc::OCSgnl::VirtualCameraSignals::Switch;

// A real camera with a brain, and virtual cameras "Main" (distance 10), "Boss" and "Wide", all in
// the scene's context with the camera services.
struct CameraScene {
    // The cameras and the brain must exist before the sub-container is made, because its setup
    // callback binds them and its NonLazy services are created without being asked for. A blend of
    // 0 makes switches cut.
    explicit CameraScene(float blend = 0.0f) : driver(engine) {
        auto* real = engine.CreateGameObject("Main Camera");
        real->AddComponent<engine::Camera>();
        brain = real->AddComponent<engine::CameraBrain>();
        brain->SetDefaultBlend(blend);
        for (const char* id : {"Main", "Boss", "Wide"}) {
            auto* object = engine.CreateGameObject(std::string("VCam ") + id);
            auto* camera = object->AddComponent<engine::VirtualCamera>();
            object->AddComponent<VirtualCameraId>()->_id = id;
            cameras.push_back(camera);
        }
        // This has to be set before the container is built, as the distance controller takes the
        // main camera's distance as its default.
        cameras[0]->SetCameraDistance(10.0f);
        scene = &project.container().CreateSubContainer("Scene", nullptr, [this](engine::Container& c) {
            c.BindInstance(hub);
            c.BindInstance(*brain);
            for (auto* id : engine.FindObjectsOfType<VirtualCameraId>()) c.BindInstance(*id);
            c.Bind<VirtualCameraController>().AsSingle().NonLazy();
            c.Bind<MainVCamDistanceController>().AsSingle().NonLazy();
            c.Bind<VCamMainShakeController>().AsSingle();
        });
        controller = &scene->Resolve<VirtualCameraController>();
        // One frame lets the brain take up the main camera, so tests begin with the controller and
        // the brain agreeing.
        driver.Step();
    }

    // These accessors rely on the order of the ids in the constructor's loop.
    engine::VirtualCamera* main() const { return cameras[0]; }
    engine::VirtualCamera* boss() const { return cameras[1]; }
    engine::VirtualCamera* wide() const { return cameras[2]; }

    engine::Engine engine;
    // The driver and the project context are built from the engine, so the engine must stay
    // declared above them.
    engine::HeadlessDriver driver;
    engine::ProjectContext project{engine};
    OrvexSignals::SignalHub hub{"Scene"};
    engine::CameraBrain* brain = nullptr;
    std::vector<engine::VirtualCamera*> cameras;
    engine::Container* scene = nullptr;
    VirtualCameraController* controller = nullptr;
};

TEST(VirtualCameraController, RegistersTheScenesCamerasAndStartsOnMain) {
    CameraScene s;
    EXPECT_EQ(s.controller->main(), s.main());
    EXPECT_TRUE(s.controller->isMainActive());
    EXPECT_EQ(s.brain->activeCamera(), s.main());
    EXPECT_FALSE(s.boss()->gameObject().activeSelf()) << "only the active camera's object is on";
    EXPECT_EQ(s.controller->Get("Boss"), s.boss());

    engine::LogCapture log;
    EXPECT_EQ(s.controller->Get("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Does not contain virtual camera with id Nope"));
    // Adding under a taken id is refused with an error and the first camera stays registered, as
    // the lookup below confirms.
    s.controller->Add("Boss", s.wide());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Already have virtual camera with such id: Boss"));
    EXPECT_EQ(s.controller->Get("Boss"), s.boss());
    // The explicit std::string selects the overload that looks a camera up by id rather than the
    // one taking a camera pointer.
    s.controller->SetActive(std::string("Nope"));
    EXPECT_TRUE(s.controller->isMainActive()) << "an unknown id keeps the active camera";

    auto* target = s.engine.CreateGameObject("Ball");
    // The target goes to the named cameras alone; Boss is left out of the list and keeps no
    // target.
    s.controller->SetFollow(&target->transform(), {"Main", "Wide"});
    EXPECT_EQ(s.main()->follow(), &target->transform());
    EXPECT_EQ(s.wide()->follow(), &target->transform());
    EXPECT_EQ(s.boss()->follow(), nullptr);
    s.controller->Remove("Wide");
    EXPECT_EQ(s.controller->Get("Wide"), nullptr);
}

TEST(VirtualCameraController, SwitchingAnnouncesOnTheHubAndMain) {
    CameraScene s;
    std::vector<std::pair<engine::VirtualCamera*, engine::VirtualCamera*>> switches;
    s.hub.Get<Switch>().On(
        [&](engine::VirtualCamera* from, engine::VirtualCamera* to) { switches.emplace_back(from, to); });
    int mainActive = 0;
    // Connected after the scene has settled on Main, so the count covers the return from Boss and
    // not the initial activation.
    s.controller->onMainCameraActive.On([&] { ++mainActive; });
    s.controller->SetActive(s.boss());
    s.controller->SetActive(s.boss());
    ASSERT_EQ(switches.size(), 1u) << "switching to the active camera does nothing";
    EXPECT_EQ(switches[0].first, s.main());
    EXPECT_EQ(switches[0].second, s.boss());
    EXPECT_FALSE(s.main()->gameObject().activeSelf());
    EXPECT_TRUE(s.boss()->gameObject().activeSelf());
    // The controller has already switched the objects above; the brain reports the new camera
    // after a frame.
    s.driver.Step();
    EXPECT_EQ(s.brain->activeCamera(), s.boss());
    s.controller->SetActiveMain();
    EXPECT_EQ(mainActive, 1);
    EXPECT_TRUE(s.controller->isMainActive());
}

TEST(VirtualCameraController, ATimedSwitchReturnsUnlessAnotherSwitchCancelsIt) {
    CameraScene s;
    // The two times add up, so the return comes after 2 + 1 = 3 s. The checks at 2.9 s and 3.1 s
    // sit on either side of it.
    s.controller->SetActive(s.boss(), 2.0f, 1.0f);
    s.driver.RunSeconds(2.9);
    EXPECT_EQ(s.controller->active(), s.boss());
    s.driver.RunSeconds(0.2);
    EXPECT_TRUE(s.controller->isMainActive()) << "back to the camera before after 3 s";

    s.controller->SetActive(s.boss(), 2.0f, 1.0f);
    s.driver.RunSeconds(1.0);
    s.controller->SetActive(s.wide());
    // By now 4 s have passed since the timed switch, well beyond its 3 s, so a return that was
    // still pending would have shown.
    s.driver.RunSeconds(3.0);
    EXPECT_EQ(s.controller->active(), s.wide()) << "the later switch cancelled the return";

    // The return runs on real time, so a paused game still gets its camera back.
    s.controller->SetActive(s.boss(), 1.0f, 0.0f);
    s.engine.time().SetTimeScale(0.0f);
    s.driver.RunSeconds(1.1);
    // The return leads to Wide, the camera that was active before the timed switch, and not to
    // Main.
    EXPECT_EQ(s.controller->active(), s.wide());
}

TEST(VirtualCameraController, ABlendCompletesAfterTheBrainsBlendTime) {
    CameraScene s(0.5f);
    int starts = 0;
    int completes = 0;
    s.controller->onCameraSwitchStart.On([&] { ++starts; });
    s.controller->onCameraSwitchComplete.On([&] { ++completes; });
    s.controller->SetActive(s.boss());
    s.driver.Step();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 0);
    // Together with the single step above, this stays just short of the 0.5 s blend; the next 0.1
    // s goes past its end.
    s.driver.RunSeconds(0.45);
    EXPECT_EQ(completes, 0);
    s.driver.RunSeconds(0.1);
    EXPECT_EQ(completes, 1);

    // A second scene with its own engine, so the blending scene above cannot affect this count.
    CameraScene cut(0.0f);
    int cutCompletes = 0;
    cut.controller->onCameraSwitchComplete.On([&] { ++cutCompletes; });
    cut.controller->SetActive(cut.boss());
    cut.driver.Step();
    EXPECT_EQ(cutCompletes, 1) << "a cut completes at once";
}

TEST(VCamMainShakeController, TheShakeFadesOutLinearly) {
    CameraScene s;
    auto& shake = s.scene->Resolve<VCamMainShakeController>();
    shake.Shake(2.0f, 0.5f);
    // Half of the 0.5 s has passed, so half of the strength of 2 is left. The shake loses 4 per
    // second, which makes the 0.05 tolerance worth 0.0125 s of frame timing.
    s.driver.RunSeconds(0.25);
    EXPECT_NEAR(s.main()->noiseAmplitude(), 1.0f, 0.05f);
    s.driver.RunSeconds(0.3);
    EXPECT_EQ(s.main()->noiseAmplitude(), 0.0f);
    shake.Shake(3.0f, 1.0f);
    s.driver.Step();
    // The second shake is weaker on purpose: if the two were added, or the stronger one kept, the
    // amplitude would stay well above 1.
    shake.Shake(1.0f, 1.0f);
    s.driver.Step();
    EXPECT_LE(s.main()->noiseAmplitude(), 1.0f) << "a new shake replaces the one before";
}

TEST(MainVCamDistanceController, TheLargestRequestWinsAndTheDefaultReturns) {
    CameraScene s;
    auto& distance = s.scene->Resolve<MainVCamDistanceController>();
    EXPECT_EQ(distance.defaultDistance, 10.0f);
    struct Step {
        bool request;
        float value;
        float expected;
    };
    // With 12 and 15 both requested the target is 15; removing 15 falls back to 12, and removing
    // 12 leaves no request, so the default of 10 returns.
    for (const Step& step : {Step{true, 12.0f, 15.0f}, Step{true, 15.0f, 15.0f}, Step{false, 15.0f, 12.0f},
                             Step{false, 12.0f, 10.0f}}) {
        if (step.request) {
            distance.RequestDistance(step.value);
        } else {
            distance.RemoveRequestedDistance(step.value);
        }
        // The first request is skipped here so that 15 is asked for before any time passes. The
        // other rows run 3.5 s, when the 4 s easing is still under way, and then on to 4.1 s, when
        // it has ended.
        if (!step.request || step.value == 15.0f) {
            s.driver.RunSeconds(3.5);
            EXPECT_NE(s.main()->cameraDistance(), step.expected) << "still easing over 4 s";
            s.driver.RunSeconds(0.6);
            EXPECT_NEAR(s.main()->cameraDistance(), step.expected, 1e-4f);
        }
    }

    distance.RequestDistance(15.0f);
    s.driver.RunSeconds(4.1);
    // The new largest request differs from the current distance by 0.005. It is still stored,
    // which is why two requests are counted at the end, but the camera stays exactly at 15.
    distance.RequestDistance(15.005f);
    s.driver.Step();
    EXPECT_EQ(s.main()->cameraDistance(), 15.0f) << "closer than 0.01: no tween";
    distance.RemoveRequestedDistance(99.0f);
    EXPECT_EQ(distance.requestedDistances().size(), 2u) << "an unknown request removes nothing";
}

}  // namespace
