/*
 * Exercises short-lived interface elements: pooled text pop-ups, an element that follows a world
 * position, and bunches of icons that fly to a target. Pop-ups come from a controller that picks a
 * template by id and takes finished views back for reuse. Icon bunches come from a presenter that
 * finds its area by id and returns a model whose signal reports the progress. Animations advance
 * with the driver's frames, so tests subscribe to a model before stepping.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/ui/FlyingBunchIconsAnimationArea.h"
#include "framework/ui/FlyingBunchIconsAnimationModel.h"
#include "framework/ui/TextPopUpView.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/WorldSpaceToCanvasSpace.h"

namespace {

using namespace OrvexCore::Game::Views::UI;
using Model = FlyingBunchIconsAnimationModel;

class PopUpsTest : public ::testing::Test {
protected:
    // The templates are written and listed before Construct reads them, and the settings are
    // assigned by hand first. "Plain" is listed twice on purpose, to provoke the duplicate error.
    // The log capture ends with this constructor, so its finding is kept in a flag for the test.
    PopUpsTest() {
        scene.folder.Write("UI/Plain", R"({"kind": "TextPopUpView", "root": {"name": "Plain",
            "children": [{"name": "Text", "text": {}}]}})");
        scene.folder.Write("UI/Gold",
                           R"({"kind": "TextPopUpView", "fields": {"_enableId": true, "_id": "gold"},
            "root": {"name": "Gold", "children": [{"name": "Text", "text": {}}]}})");
        scene.settings.popUps.views = {"Plain", "Gold", "Plain"};
        scene.Start();
        engine::LogCapture log;
        popUps = &scene.PopUps();
        popUps->settings = &scene.settings;
        popUps->Construct();
        duplicateReported = log.Contains(engine::LogLevel::Error, "Pop-up template type is duplicated");
    }
    UIScene scene;
    PopUpsController* popUps = nullptr;
    bool duplicateReported = false;
};

TEST_F(PopUpsTest, TemplatesAreChosenByIdAndDuplicatesReportedOnce) {
    EXPECT_TRUE(duplicateReported);
    // Without an id, the template that declares none is chosen, not the one with an id.
    auto* plain = popUps->SpawnForUI<TextPopUpView>();
    auto* gold = popUps->SpawnForUI<TextPopUpView>("gold");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(plain->gameObject().name(), "Plain");
    EXPECT_EQ(gold->gameObject().name(), "Gold");
    EXPECT_EQ(&plain->transform().parent()->gameObject(), &scene.forUI->gameObject());
    gold->SetText(3, 10);
    EXPECT_EQ(gold->_text->text(), "3/10");
    // An unknown id gives null and does not fall back to the plain template.
    EXPECT_EQ(popUps->SpawnForUI<TextPopUpView>("silver"), nullptr);
}

TEST_F(PopUpsTest, AFinishedPopUpGoesBackToThePoolAndIsReused) {
    auto* first = popUps->SpawnForWorld<TextPopUpView>();
    ASSERT_NE(first, nullptr);
    first->FlyUpAnimation(100.0f);
    // 80 frames are about 1.3 s, enough for the flight to end and for the view to return itself to
    // the pool.
    scene.driver.Step(80);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(popUps->activeCount(), 0);
    EXPECT_EQ(popUps->pooledCount(), 1);
    // A second entry for the same view would let two later spawns share one object.
    popUps->Despawn(first);
    EXPECT_EQ(popUps->pooledCount(), 1) << "despawning twice keeps one entry";
    auto* second = popUps->SpawnForUI<TextPopUpView>();
    // The pool is shared between world and interface pop-ups: the same object comes back, is
    // activated again and is moved under the interface parent.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_EQ(&second->transform().parent()->gameObject(), &scene.forUI->gameObject());

    int owner = 0;
    // The address serves only as a key. Despawning by it releases the view linked to it, so an
    // owner need not keep the pop-up's pointer.
    second->SetLink(&owner);
    popUps->Despawn(&owner);
    EXPECT_EQ(popUps->activeCount(), 0);
}

TEST(WorldSpaceToCanvasSpaceTest, BordersKeepTheElementOnScreen) {
    UIScene scene;
    engine::GameObject* camera = scene.engine.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    auto* rect = engine::RectTransform::Create(scene.engine, "Follower", scene.canvas);
    auto* follower = rect->gameObject().AddComponent<WorldSpaceToCanvasSpace>();
    const engine::Vector2 screen = scene.engine.input().screenSize();
    follower->worldPosition = {0, 0, 10};
    // The offset alone is wider than the screen, so without a border the follower would end up
    // beyond the right edge. With the Right border it is held 20 units inside that edge.
    follower->offset = {screen.x + 200.0f, 0};
    follower->borders = WorldSpaceToCanvasSpace::Right;
    follower->bordersOffset = 20.0f;
    follower->Validate(-1.0f);
    EXPECT_FLOAT_EQ(rect->position().x, screen.x - 20.0f);
}

class FlyingIconsTest : public ::testing::Test {
protected:
    // Equal minimum and maximum durations fix the flight at 0.5 s, so the tests can rely on frame
    // counts. The id and the template are set before injection, since the presenter looks the area
    // up by that id.
    FlyingIconsTest() {
        scene.folder.Write("UI/Coin", R"({"root": {"name": "Coin", "size": [20, 20], "image": {}}})");
        scene.Start();
        auto* rect = engine::RectTransform::Create(scene.engine, "Coins", scene.canvas);
        area = rect->gameObject().AddComponent<FlyingBunchIconsAnimationArea>();
        area->_id = "Coins";
        area->_itemTemplate = scene.templates.Get("UI/Coin");
        area->_durationMinMax = {0.5f, 0.5f};
        scene.scene->Inject(*area);
        presenter = &scene.scene->Resolve<FlyingBunchIconsAnimationPresenter>();
    }
    UIScene scene;
    FlyingBunchIconsAnimationArea* area = nullptr;
    FlyingBunchIconsAnimationPresenter* presenter = nullptr;
};

TEST_F(FlyingIconsTest, EachIconReportsItsArrivalAndTheLastOneTheEndOfTheBunch) {
    ASSERT_EQ(presenter->GetArea("Coins"), area);
    auto model = presenter->Spawn("Coins", 10, {100, 100, 0}, {300, 500, 0});
    ASSERT_EQ(model->items.size(), 10u);
    std::vector<unsigned> codes;
    std::vector<double> arrivals;
    // Subscribed after the spawn but before the first step, so no arrival can be missed.
    model->onChange.On([&](unsigned code) {
        codes.push_back(code);
        arrivals.push_back(scene.engine.time().time());
    });
    scene.driver.Step(60);
    // Ten arrivals plus one final code for the bunch.
    ASSERT_EQ(codes.size(), 11u);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Model::ItemComplete), 10);
    EXPECT_EQ(codes.back(), Model::Complete);
    // Exact comparison is fine here, because both times are read from the engine clock within the
    // same frame.
    EXPECT_EQ(arrivals[10], arrivals[9]) << "the end follows the tenth arrival at once";
    for (auto& icon : model->items) EXPECT_FALSE(icon) << "arrived icons are gone";
}

TEST_F(FlyingIconsTest, PausedIconsStandStillAndAnEmptyOrUnknownBunchSaysNothing) {
    auto model = presenter->Spawn("Coins", 3, {0, 0, 0}, {100, 0, 0});
    int reports = 0;
    model->onChange.On([&](unsigned) { ++reports; });
    scene.driver.Step(10);
    scene.engine.time().SetTimeScale(0.0f);
    // Two seconds of frames, four times the flight's length, so icons that ignored the pause would
    // have arrived by now.
    scene.driver.Step(120);
    EXPECT_EQ(reports, 0);
    scene.engine.time().SetTimeScale(1.0f);
    scene.driver.Step(60);
    // Three arrivals and the end of the bunch, with none lost to the pause.
    EXPECT_EQ(reports, 4);

    // An empty bunch and an unknown area both still return a model that can be subscribed to.
    // Neither may send even the final code, and the unknown id is reported in the log instead.
    auto none = presenter->Spawn("Coins", 0, {}, {});
    engine::LogCapture log;
    auto unknown = presenter->Spawn("Gems", 5, {}, {});
    int silent = 0;
    none->onChange.On([&](unsigned) { ++silent; });
    unknown->onChange.On([&](unsigned) { ++silent; });
    scene.driver.Step(60);
    EXPECT_EQ(silent, 0);
    EXPECT_TRUE(unknown->items.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no flying icons area with id 'Gems'"));
}

}  // namespace
