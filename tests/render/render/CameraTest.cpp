/*
 * Checks the order in which Camera::Main chooses among cameras as they are tagged, disabled,
 * deactivated, destroyed and kept across scene loads. It is one running scenario, so each check
 * depends on the state left by the earlier ones.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

Camera* MakeCamera(Engine& engine, const char* name, bool tagged) {
    GameObject* object = engine.CreateGameObject(name);
    if (tagged) object->SetTag("MainCamera");
    return object->AddComponent<Camera>();
}

TEST(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabledOne) {
    Engine engine;
    HeadlessDriver driver(engine);
    EXPECT_EQ(Camera::Main(engine), nullptr);
    Camera* side = MakeCamera(engine, "Side", false);
    EXPECT_EQ(Camera::Main(engine), side);
    Camera* main = MakeCamera(engine, "Main", true);
    Camera* spare = MakeCamera(engine, "Spare", true);
    EXPECT_EQ(Camera::Main(engine), main);

    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), spare);
    // Deactivating the object counts like disabling the camera. Spare stays inactive from here on,
    // which is why the untagged Side is the answer again once Main is destroyed.
    spare->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), side);
    main->SetEnabled(true);
    EXPECT_EQ(Camera::Main(engine), main);

    engine.Destroy(&main->gameObject());
    // Destroy is followed by a step before the result is read, so the removal has been carried
    // out.
    driver.Step();
    EXPECT_EQ(Camera::Main(engine), side);
    // A camera kept across scene loads still counts, after those of the active scene.
    Camera* kept = MakeCamera(engine, "Kept", true);
    engine.DontDestroyOnLoad(kept->gameObject());
    EXPECT_EQ(Camera::Main(engine), kept);
    side->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(engine), side);
}

}  // namespace
}  // namespace engine
