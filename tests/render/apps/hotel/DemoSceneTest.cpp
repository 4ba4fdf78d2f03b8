/*
 * Plays the demo scene without a window, feeding it scripted touches and keys, and checks what the
 * worker, its animator and the camera do. The fixture attaches the script as an input source,
 * loads the scene and steps it twice before a test begins. A test then queues a whole gesture at
 * once and steps the driver through it, stopping partway to look at the state.
 */
#include "DemoScene.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CharacterFigure.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class DemoSceneTest : public ::testing::Test {
protected:
    // The script already exists here although it is declared below, since default member
    // initialisers run before the constructor body. EXPECT is used because the ASSERT macros
    // return from the function, which a constructor does not allow.
    DemoSceneTest() : driver(engine) {
        engine.input().AddSource(script);
        script->SetScreenSize({540, 960});
        EXPECT_TRUE(engine.LoadSceneNow(hotel::DemoScene::Register(engine)));
        driver.Step(2);
        worker = engine.activeScene().Find(hotel::DemoScene::kWorker);
    }

    Engine engine;
    HeadlessDriver driver;
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    GameObject* worker = nullptr;
};

TEST_F(DemoSceneTest, TheJoystickWalksTheWorkerAndTheCameraFollows) {
    ASSERT_NE(worker, nullptr);
    const Vector3 start = worker->transform().position();
    const Vector3 cameraStart = engine.activeScene().Find("Main Camera")->transform().position();
    script->Press(3, {150, 200}).Wait().MoveOver(3, {150, 320}, 5).Wait(40).Release(3);
    // Thirty steps end inside the Wait(40), with the finger still held at the top of its move, so
    // the walking speed must be near full.
    driver.Step(30);
    EXPECT_GT(worker->GetComponent<Animator>()->GetFloat(CharacterFigure::kSpeed), 0.9f);
    driver.Step(20);
    const Vector3 moved = worker->transform().position() - start;
    EXPECT_GT(moved.z, 2.0f) << "pushed up the screen, the worker walks away from the camera";
    EXPECT_NEAR(moved.x, 0.0f, 0.2f);
    EXPECT_GT(engine.activeScene().Find("Main Camera")->transform().position().z, cameraStart.z + 1.5f);
    // By now the finger has been released, and the speed must have fallen back to exactly 0.
    driver.Step(10);
    EXPECT_EQ(worker->GetComponent<Animator>()->GetFloat(CharacterFigure::kSpeed), 0.0f);
}

TEST_F(DemoSceneTest, TheButtonTogglesCarryingAndTheKeyboardSteersToo) {
    auto* animator = worker->GetComponent<Animator>();
    EXPECT_TRUE(animator->GetBool(CharacterFigure::kCarry));
    GameObject* button = engine.activeScene().Find(std::string("HUD/") + hotel::DemoScene::kButton);
    ASSERT_NE(button, nullptr);
    // The script presses in the same screen coordinates that screenRect reports, so the centre of
    // the rectangle hits the button.
    const Vector2 center = dynamic_cast<RectTransform&>(button->transform()).screenRect().center();
    script->Press(4, center).Wait(2).Release(4);
    driver.Step(5);
    EXPECT_FALSE(animator->GetBool(CharacterFigure::kCarry));

    const float x = worker->transform().position().x;
    script->HoldKey(KeyCode::D).Wait(30).ReleaseKey(KeyCode::D);
    driver.Step(32);
    EXPECT_GT(worker->transform().position().x, x + 1.0f);
}

}  // namespace
}  // namespace engine
