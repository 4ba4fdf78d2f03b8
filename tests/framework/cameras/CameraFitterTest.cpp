/*
 * Checks two components that place a camera to suit the screen shape: one keeps a given world
 * width in view, the other shifts the camera along z by the aspect ratio. Screen sizes come from
 * the headless driver's script, and the fitters act either in a driven frame or when UpdateSelf is
 * called.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "framework/cameras/CameraFitterByWorldWidth.h"
#include "framework/cameras/CameraFitterZByScreenRatio.h"

namespace {

using namespace OrvexCore::Game::Cameras;
using OrvexCore::Game::Behaviours::UpdateMethod;

TEST(CameraFitterByWorldWidth, FitsTheWiderOfWidthAndMinimumToTheScreen) {
    engine::Engine engine;
    engine::HeadlessDriver driver(engine);
    driver.script().SetScreenSize({540, 1080});
    auto* object = engine.CreateGameObject("Camera");
    object->transform().SetEulerAngles({90, 0, 0});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    auto* fitter = object->AddComponent<CameraFitterByWorldWidth>();
    fitter->SetUpdateMethod(UpdateMethod::None);
    fitter->cam = camera;
    fitter->centerX = 2.0f;
    fitter->width = 10.0f;
    fitter->minWidth = 12.0f;
    driver.Step();
    EXPECT_EQ(object->transform().position(), engine::Vector3()) << "update phase None: only when told";

    // The larger width, 12, is used. At an aspect of 540 / 1080 = 0.5 the height is 12 / 0.5 = 24,
    // and a 60 degree field of view puts the camera 12 / tan(30) = 20.7846 away.
    fitter->UpdateSelf();
    EXPECT_NEAR(fitter->frustumHeight(), 24.0f, 1e-4f);
    EXPECT_NEAR(fitter->distance(), 20.7846f, 1e-3f);
    const engine::Vector3 at = object->transform().position();
    EXPECT_NEAR(at.x, 2.0f, 1e-4f);
    EXPECT_NEAR(at.y, 20.7846f, 1e-3f) << "looking straight down from above the centre";
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);

    fitter->SetUpdateMethod(UpdateMethod::EveryFrame);
    // The aspect is now 1, so the height equals the width of 12.
    driver.script().SetScreenSize({1080, 1080});
    driver.Step();
    EXPECT_NEAR(fitter->frustumHeight(), 12.0f, 1e-4f) << "a square screen halves the height";
}

TEST(CameraFitterZByScreenRatio, ShiftsByTheAspectWithinTheRange) {
    engine::Engine engine;
    engine::HeadlessDriver driver(engine);
    auto* object = engine.CreateGameObject("Camera");
    auto* fitter = object->AddComponent<CameraFitterZByScreenRatio>();
    fitter->SetUpdateMethod(UpdateMethod::EveryFrame);
    fitter->_originalPosition = {0, 10, -5};
    fitter->_lowerRatio = 0.5f;
    fitter->_lowerOffsetZ = -4.0f;
    fitter->_upperRatio = 1.0f;
    fitter->_upperOffsetZ = 0.0f;
    struct Case {
        engine::Vector2 screen;
        float z;
    };
    // The offset goes from -4 at ratio 0.5 to 0 at ratio 1 and is added to the original z of -5.
    // Ratio 0.75 is halfway, so z is -5 - 2 = -7; ratios 0.4 and 2 are held to the ends of the
    // range.
    for (const Case& c : {Case{{400, 1000}, -9.0f}, Case{{500, 1000}, -9.0f}, Case{{750, 1000}, -7.0f},
                          Case{{2000, 1000}, -5.0f}}) {
        driver.script().SetScreenSize(c.screen);
        driver.Step();
        EXPECT_NEAR(object->transform().localPosition().z, c.z, 1e-4f) << c.screen.x;
        EXPECT_EQ(object->transform().localPosition().y, 10.0f);
    }
}

}  // namespace
