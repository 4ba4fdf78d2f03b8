/*
 * Checks the motion that draws attention to a zone: a shaker that swings a sign around its place,
 * and a zoom that enlarges a sign while a character is in the zone. The shaker tests sample the
 * sign's position frame by frame and reduce it to a list of peaks. The zoom tests move a helper in
 * and out of a real zone, so the zone's enter and exit events drive the scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/places/Shaker.h"
#include "game/places/ZoneZoom.h"
#include "tests/game/places/ZoneScene.h"

namespace hotel {
namespace {

// The expected peaks are the count less one, rounded up: 5 gives four, 2.5 gives two and 1 gives
// none. The rest of the count is the way back to the start.
struct ShakeCase {
    float count;
    std::vector<float> peaks;
};

struct ShakerScene : testing::ZoneScene {
    // A sign at x = 3 that swings 0.5 units along x, each swing lasting 0.1 s.
    Shaker* MakeShaker(float count) {
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* sign = engine.CreateGameObject("Sign");
        sign->transform().SetPosition({3, 0, 0});
        auto* shaker = sign->AddComponent<Shaker>();
        shaker->_target = &sign->transform();
        shaker->_oneShakeDuration = 0.1f;
        shaker->_shakeDelta = 0.5f;
        shaker->_shakeDirection = {1, 0, 0};
        shaker->_shakeCount = count;
        return shaker;
    }
};

struct ShakerTest : ShakerScene, ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakerTest, SwingsAlternateAroundTheStartAndReturn) {
    Shaker* shaker = MakeShaker(GetParam().count);
    engine::GameObject* sign = &shaker->gameObject();

    shaker->Shake();
    std::vector<float> xs;
    for (int frame = 0; frame < 60; ++frame) {
        // A second call a few frames in must leave the same peaks as a single shake would give.
        if (frame == 9) shaker->Shake();
        driver.Step();
        xs.push_back(sign->transform().position().x - 3.0f);
    }
    std::vector<float> peaks;
    for (size_t i = 1; i + 1 < xs.size(); ++i) {
        // A peak is a frame at least as far out as the one before and farther than the one after,
        // so a flat top counts once, at its last frame.
        const bool extreme = std::abs(xs[i]) >= std::abs(xs[i - 1]) && std::abs(xs[i]) > std::abs(xs[i + 1]);
        // Frames seldom land exactly on the 0.5 extreme, so anything beyond 0.4 counts and is
        // snapped to plus or minus 0.5. That allows an exact comparison of the lists.
        if (extreme && std::abs(xs[i]) > 0.4f) peaks.push_back(xs[i] > 0 ? 0.5f : -0.5f);
    }
    EXPECT_EQ(peaks, GetParam().peaks);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_NEAR(xs.back(), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shaker, ShakerTest,
                         ::testing::Values(ShakeCase{5, {0.5f, -0.5f, 0.5f, -0.5f}},
                                           ShakeCase{2.5f, {0.5f, -0.5f}}, ShakeCase{1, {}}));

using ShakerStateTest = ShakerScene;

TEST_F(ShakerStateTest, ShakerIsBusyUntilItsLastSwingAndFreeAfterDeactivation) {
    Shaker* shaker = MakeShaker(5);
    engine::GameObject* sign = &shaker->gameObject();
    shaker->Shake();
    // Five swings of 0.1 s last about 0.5 s, so the shaker is still in motion at 0.35 s.
    driver.RunSeconds(0.35);
    EXPECT_TRUE(shaker->IsShaking());
    // Switching the object off ends the shake for good. It does not resume on reactivation, and a
    // new one can then be started.
    sign->SetActive(false);
    sign->SetActive(true);
    EXPECT_FALSE(shaker->IsShaking());
    shaker->Shake();
    EXPECT_TRUE(shaker->IsShaking());
}

// The zone and the helper can be made in member initialisers because the base scene, with its
// engine, is already built. The sign does not exist until AddZoom is called, so scale() must come
// after it.
struct ZoneZoomTest : testing::ZoneScene {
    InteractableCharacterZone* zone = MakeZone({0, 0, 0});
    InteractableCharacter* helper = MakeHelper("Helper");
    engine::GameObject* sign = nullptr;

    ZoneZoom* AddZoom() {
        engine::Engine::ActivationHold hold(engine);
        sign = engine.CreateGameObject("Sign");
        sign->transform().SetLocalScale({1, 2, 1});
        auto* zoom = sign->AddComponent<ZoneZoom>();
        zoom->_zone = zone;
        zoom->_objectToZoom = &sign->transform();
        zoom->_scaleMultiplayer = {2, 1.5f, 2};
        zoom->_duration = 0.2f;
        return zoom;
    }
    engine::Vector3 scale() const { return sign->transform().localScale(); }
};

TEST_F(ZoneZoomTest, GrowsOnEnterAndShrinksBackOnExit) {
    AddZoom();
    driver.Step();
    MoveTo(*helper, {0, 0, 0});
    driver.RunSeconds(0.3);
    // The multiplier works per axis on the sign's own scale: {1, 2, 1} times {2, 1.5, 2} is {2, 3,
    // 2}. The 0.3 s wait outlasts the 0.2 s zoom, and the end value must be exact.
    EXPECT_EQ(scale(), engine::Vector3(2, 3, 2));
    MoveTo(*helper, Outside);
    driver.RunSeconds(0.3);
    EXPECT_EQ(scale(), engine::Vector3(1, 2, 1));
}

// Components start before the first physics step, so only an entry heard in the very frame the zoom was made
// reaches it unstarted; the zone's event is raised by hand to stand for that.
TEST_F(ZoneZoomTest, EntryHeardBeforeItStartedChangesNothing) {
    AddZoom();
    zone->CharacterEnter.Invoke();
    driver.RunSeconds(0.3);
    EXPECT_EQ(scale(), engine::Vector3(1, 2, 1));
}

}  // namespace
}  // namespace hotel
