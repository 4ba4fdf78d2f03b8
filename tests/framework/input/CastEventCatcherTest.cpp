/*
 * Checks how a cast catcher turns taps into physics hits, first with a ray and then with a sphere.
 * A test builds a camera and a box, hands a catcher to the scene's container, subscribes callbacks
 * and then plays taps frame by frame. The single-hit callback runs when something was struck,
 * while the buffer callback runs on a miss too, with a count of 0.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/input/RayCastEventCatcher.h"
#include "framework/input/SphereCastEventCatcher.h"
#include "tests/framework/input/InputScene.h"

namespace {

using namespace OrvexCore::Game::Controls;

// A camera 10 units behind a 1 unit box at the origin, looking at it.
struct CastScene {
    CastScene() {
        auto* cameraObject = scene.engine.CreateGameObject("Main Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        box = scene.engine.CreateGameObject("Box");
        box->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        scene.driver.Step();
    }
    // Ownership of the raw pointer passes to the container inside the factory. AsSingle keeps that
    // to one run; a second unique_ptr would delete the catcher again.
    template <class Catcher>
    CastEventCatcher& Start(Catcher* catcher) {
        scene.Start([this, catcher](engine::Container& c) {
            c.BindInstance(*camera);
            c.Bind<CastEventCatcher>()
                .FromMethod([catcher] { return std::unique_ptr<Catcher>(catcher); })
                .AsSingle();
        });
        return scene.scene->Resolve<CastEventCatcher>();
    }
    void Tap(engine::Vector2 at) {
        scene.script().Press(0, at).Wait().Release(0);
        // One frame plays the press and the next the release.
        scene.driver.Step(2);
    }

    InputScene scene;
    engine::Camera* camera = nullptr;
    engine::GameObject* box = nullptr;
};

TEST(CastEventCatcher, TheSingleFormHearsOnlyHitsTheAllFormEveryTouch) {
    CastScene cast;
    CastEventCatcher& catcher = cast.Start(new RayCastEventCatcher());
    int hits = 0;
    int calls = 0;
    int lastCount = -1;
    float distance = 0.0f;
    catcher.OnDown(100.0f, [&](const engine::RaycastHit& hit) {
        ++hits;
        distance = hit.distance;
    });
    catcher.OnUp(100.0f, [&](const CastEventCatcher::Buffer&, int count) {
        ++calls;
        lastCount = count;
    });
    cast.Tap({540, 960});
    EXPECT_EQ(hits, 1);
    // The near face of the box is at z -0.5, so from z -10 the distance is 9.5.
    EXPECT_NEAR(distance, 9.5f, 1e-3f);
    EXPECT_EQ(lastCount, 1);
    cast.Tap({20, 20});
    EXPECT_EQ(hits, 1) << "nothing under the corner";
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(lastCount, 0);

    cast.box->SetLayer(2);
    cast.Tap({540, 960});
    EXPECT_EQ(hits, 1) << "the ignore-cast layer is left out by default";
    // The mask names layer 2, so this listener adds 10 while the first one stays silent: 1 + 10 =
    // 11.
    catcher.OnDown(100.0f, 1 << 2, [&](const engine::RaycastHit&) { hits += 10; });
    cast.Tap({540, 960});
    EXPECT_EQ(hits, 11);
}

TEST(CastEventCatcher, TheSphereCastHitsWhatTheRayMissesByLessThanItsRadius) {
    CastScene cast;
    auto* sphere = new SphereCastEventCatcher(0.5f);
    CastEventCatcher& catcher = cast.Start(sphere);
    // The aimed point lies 0.3 beyond the box's side at x 0.5: a radius of 0.5 bridges that gap,
    // 0.05 does not.
    const engine::Vector3 beside = cast.camera->WorldToScreenPoint({0.8f, 0, 0});
    int sphereHits = 0;
    catcher.OnDown(100.0f, [&](const engine::RaycastHit&) { ++sphereHits; });
    cast.Tap({beside.x, beside.y});
    EXPECT_EQ(sphereHits, 1);
    sphere->radius = 0.05f;
    cast.Tap({beside.x, beside.y});
    EXPECT_EQ(sphereHits, 1);
}

}  // namespace
