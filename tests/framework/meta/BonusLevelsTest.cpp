/*
 * Checks when a bonus level is offered, how playing it passes from one scene to the next, and
 * which buttons its offer window shows. BonusScene assembles a level, its facade and the bonus
 * controller in one container, while the model and the save store come from the test. Because
 * those two outlive the scene, a test can play a bonus level by building a second scene over the
 * same pair. The window test stands apart and drives the real window asset through a UIScene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelScene.h"
#include "framework/levels/OCLevelFacade.h"
#include "framework/levels/SimpleStoryLevelsCollection.h"
#include "framework/meta/BonusLevelsController.h"
#include "framework/ui/LevelEndWindowController.h"

namespace {

using namespace OrvexCore::Game;

// A story level `completed + 1` with the bonus controller in its context, over a bonus collection of
// `bonusLevels` levels; the model and the saved record live on across such scenes.
class BonusScene {
public:
    BonusScene(int completed, int bonusLevels, Models::BonusLevelsModel& model, engine::SaveStore& store,
               bool story = true)
        : model_(&model), saved(store) {
        // Start 3 and interval 3 put the offers at levels 3, 6, 9 and so on. The index is (level -
        // 3) / 3 rounded down, so level 5 still has index 0 and level 6 moves on to index 1.
        bonus.startFrom.SetCommonValue(3);
        bonus.interval.SetCommonValue(3);
        // The manager is made but starts no level, since the level under test is assembled by hand
        // below.
        levels.Start(completed, false);
        auto* object = levels.engine.CreateGameObject("Story");
        level = object->AddComponent<Levels::Level>();
        // False makes this level stand for the bonus level itself rather than a story level.
        level->_storyLevel = story;
        facade = object->AddComponent<Levels::OCLevelFacade>();
        // The level needs its hub before the bindings below, which dereference level->hub.
        level->AdoptHub(levels.hub.CreateSub("Level"));
        for (int i = 0; i < bonusLevels; ++i)
            collection->_levelsRef.push_back(
                std::make_shared<const engine::AssetReference>("Levels/B" + std::to_string(i)));
        context.BindInstance(*level->hub);
        context.BindInstance(*facade);
        context.BindInstance(*levels.manager);
        context.BindInstance(bonus);
        context.BindInstance(*model_);
        context.BindInstance(saved);
        context.BindInstance(endWindows);
    }
    // Builds the controller in the order it needs: injection first, then the collection, then
    // Construct, after which tests read the index and the availability. A second call destroys the
    // controller made by the first.
    Controllers::BonusLevelsController& Make() {
        auto* made = new Controllers::BonusLevelsController();
        owned.reset(made);
        context.Inject(*made);
        // The collection is not bound in the context, so it has to be assigned by hand before
        // Construct.
        made->collection = collection;
        made->Construct();
        return *made;
    }

    // The context below is built on this member's engine, so it has to be declared first.
    LevelScene levels;
    Settings::GameCoreSettings::BonusLevels bonus;
    // Not owned. The test keeps the model alive longer than the scene, so a choice made in one
    // scene reaches the next.
    Models::BonusLevelsModel* model_;
    SaveProperties::BonusLevelsSaveData saved;
    Views::UI::LevelEndWindowController endWindows;
    std::shared_ptr<Levels::SimpleStoryLevelsCollection> collection =
        std::make_shared<Levels::SimpleStoryLevelsCollection>();
    engine::Container context{&levels.engine, "Level"};
    Levels::Level* level = nullptr;
    Levels::OCLevelFacade* facade = nullptr;
    // Declared last so that the controller is destroyed before the context and the objects
    // injected into it.
    std::unique_ptr<Controllers::BonusLevelsController> owned;
};

TEST(BonusLevels, OfferedEveryIntervalFromTheStartLevelWhileTheCollectionLasts) {
    struct Case {
        int completed;
        int index;
        bool available;
        bool prompt;
    };
    const std::vector<Case> cases = {
        {1, 0, false, false},  // level 2 is before the first offer
        {2, 0, true, true},    // level 3 offers index 0
        {3, 0, true, false},   // levels 4 and 5: the button offers it again
        {5, 1, true, true},    // level 6 offers index 1
        {8, 2, false, true},   // index 2 is past the end of a 2-level collection
    };
    for (const Case& c : cases) {
        // A new model and store for each case keep a prompt recorded in one case from changing the
        // next.
        Models::BonusLevelsModel model;
        engine::SaveStore store(std::make_shared<engine::MemorySaveBackend>(), "save");
        BonusScene scene(c.completed, 2, model, store);
        auto& bonus = scene.Make();
        EXPECT_EQ(bonus.bonusLevelIndex, c.index) << c.completed;
        EXPECT_EQ(bonus.IsBonusLevelAvailable(), c.available) << c.completed;
        // Construct may already have made the automatic offer and recorded it, after which it is
        // no longer time to prompt. Either sign therefore counts as a prompt.
        EXPECT_EQ(bonus.IsTimeToPromptDialog() || scene.saved.value().IsPrompted(c.index), c.prompt)
            << c.completed;
        // In the last case the interval is reached but index 2 does not exist, so the prompt is
        // due and yet nothing is recorded.
        EXPECT_EQ(scene.saved.value().IsPrompted(c.index), c.available && c.prompt)
            << c.completed << ": an automatic offer is prompted once";
    }
}

TEST(BonusLevels, PlayingRestartsIntoTheBonusLevelWhichIsPassedWhenWon) {
    Models::BonusLevelsModel model;
    engine::SaveStore store(std::make_shared<engine::MemorySaveBackend>(), "save");
    {
        BonusScene story(2, 2, model, store);
        auto& bonus = story.Make();
        int restarts = 0;
        // This listener only counts. No scene is reloaded by the signal, so the bonus level is
        // played in a second scene built below.
        story.level->hub->Get<Misc::OCSgnl::LevelSignals::Restart>().On([&](Levels::Level*) { ++restarts; });
        bonus.Play();
        EXPECT_EQ(restarts, 1);
        ASSERT_TRUE(model.IsLevelGoingToBeBonus());
        EXPECT_EQ(model.levelRefToPlay->runtimeKey(), "Levels/B0");
    }
    // The same model still holds the reference chosen by Play, and with story set to false this
    // scene becomes the bonus level it points to.
    BonusScene played(2, 2, model, store, false);
    auto& bonus = played.Make();
    EXPECT_TRUE(model.isCurrLevelBonus);
    EXPECT_EQ(played.endWindows.winWindowId, "LevelBonusWin");
    EXPECT_FALSE(bonus.IsBonusLevelAvailable()) << "a bonus level offers no bonus level";
    played.level->Win();
    EXPECT_FALSE(model.IsLevelGoingToBeBonus()) << "back to the story afterwards";
    EXPECT_TRUE(played.saved.value().IsPassed(0));

    // Three completed levels mean level 4, which still belongs to index 0. The table above offers
    // it there, so only the saved pass can turn it off.
    BonusScene again(3, 2, model, store);
    EXPECT_FALSE(again.Make().IsBonusLevelAvailable()) << "a passed bonus level is never offered again";
}

}  // namespace

#include "framework/meta/MetaTestParts.h"
#include "framework/ui/UIScene.h"

namespace {

TEST(BonusLevelWindowTest, TheOfferAsksForAVideoOrPlaysFreeAndItsButtonsSayWhich) {
    for (const bool throughVideo : {true, false}) {
        UIScene scene;
        scene.folder.Write("UI/BonusLevel", ProjectAsset("UI/BonusLevel"));
        scene.settings.uiWindows.windows = {{"BonusLevel", "UI/BonusLevel"}};
        scene.Start();
        Views::UI::BasicBonusLevelWindow* window = nullptr;
        scene.factory->Create<Views::UI::BonusLevelWindow>(
            "BonusLevel", [&](Views::UI::BonusLevelWindow* made) {
                window = dynamic_cast<Views::UI::BasicBonusLevelWindow*>(made);
            });
        // The factory hands over the window through the callback, possibly some frames later, so
        // the test steps until it arrives, within a limit of 120.
        ASSERT_TRUE(scene.driver.RunUntil([&] { return window != nullptr; }, 120));
        // The mode is set before Show, so the buttons that appear match it.
        window->playThroughRV = throughVideo;
        window->Show();
        scene.driver.Step(90);
        int videos = 0, plays = 0, cancels = 0;
        window->onRvClick.On([&] { ++videos; });
        window->onPlayClick.On([&] { ++plays; });
        window->onCancelClick.On([&] { ++cancels; });
        auto* panel = window->rvOfferPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->_btnRV->gameObject().activeSelf(), throughVideo);
        EXPECT_EQ(panel->_btnContinue->gameObject().activeSelf(), !throughVideo);
        EXPECT_EQ(window->_btnClose->gameObject().activeSelf(), !throughVideo)
            << "a required video has no close";
        if (throughVideo) {
            panel->_btnRV->onClick.Invoke();
            // No thanks in the video mode and the close button in the free mode both raise
            // onCancelClick, so one check after the branches covers the two.
            panel->_btnNoThanks->onClick.Invoke();
            EXPECT_EQ(videos, 1);
        } else {
            panel->_btnContinue->onClick.Invoke();
            window->_btnClose->onClick.Invoke();
            EXPECT_EQ(plays, 1) << "free to play";
        }
        EXPECT_EQ(cancels, 1);
    }
}

}  // namespace
