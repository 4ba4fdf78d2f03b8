/*
 * Checks how a saved number between 0 and 1, the bias, follows a player's results and decides
 * which rank-dependent objects a level shows. The calculate controller moves the bias when a level
 * is won or failed, and the activate controller reads it back, turns it into a rank and compares
 * that rank with the one on the object. Both share one save property and one settings object, held
 * by the fixture. The first tests call the controllers directly; the later fixture has a container
 * build them, so that results arrive through the level's signal hub.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "framework/complexity/GameComplexityTunerActivateController.h"
#include "framework/complexity/GameComplexityTunerCalculateController.h"
#include "framework/complexity/ObjectActivatorByUserRankGCT.h"
#include "framework/levels/Level.h"
#include "framework/levels/OCLevelFacade.h"

namespace {

using namespace OrvexCore::Game;
using Controllers::GameComplexityTunerActivateController;
using Controllers::GameComplexityTunerCalculateController;
using OrvexCore::Tools::CompareOperation;
using Settings::UserRank;

// Returns the same scored and possible points on every call, so the ratio a win works with is
// known before the level ends.
struct FixedWatcher : Complexity::IWatcherGameComplexityTuner {
    FixedWatcher(float scored, float possible) : points(scored, possible) {}
    std::pair<float, float> GetPoints() override { return points; }
    std::pair<float, float> points;
};

class GameComplexityTunerTest : public ::testing::Test {
protected:
    GameComplexityTunerTest() {
        // Each number is the highest bias its rank still covers, and the entries rise because the
        // first match wins. This body runs after the members are built, so calculate is
        // constructed while the table does not yet hold these entries.
        settings.rankToBias = {{UserRank::Newbie, 0.3f}, {UserRank::Trainee, 0.6f}, {UserRank::Expert, 1.0f}};
    }

    // Declaration order matters from here to calculate: the store needs the backend, the save
    // property needs the store, and the controller needs the property and the settings.
    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();
    engine::SaveStore store{backend, "save"};
    SaveProperties::GameComplexityTunerBiasSaveProperty bias{store};
    Settings::GameCoreSettings::GameComplexityTuner settings;
    GameComplexityTunerCalculateController calculate{bias, settings};
};

TEST_F(GameComplexityTunerTest, ANewPlayerCountsAsStrong) {
    // Nothing has been saved in the fresh memory backend, so this is the starting value, the top
    // of the range.
    EXPECT_FLOAT_EQ(calculate.bias(), 1.0f);
}

TEST_F(GameComplexityTunerTest, AWinMovesHalfwayToTheScoreRatioAndAFailTakesAShare) {
    calculate.SetBias(0.6f);
    // 3 of 4 and 1 of 4 points give a level ratio of 0.5, and halfway from 0.6 to 0.5 is 0.55.
    FixedWatcher first(3, 4), second(1, 4);
    calculate.RegisterWatcher(first);
    calculate.RegisterWatcher(second);
    // The capture has to exist before the win, and it stays alive to catch the fail's message too.
    engine::LogCapture capture;
    calculate.OnLevelWin();
    EXPECT_FLOAT_EQ(calculate.bias(), 0.55f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info,
                                 "<b>[GCT Calculate]</b> Win. Level Bias: <color=#61BBFF>0.5</color>; Bias: "
                                 "<color=#FFDC4C>0.6 -> 0.55</color>"));

    // A fail does not head for the score ratio: halfway from 0.8 to 0.5 would be 0.65. It takes a
    // quarter of the bias, and 0.8 becomes 0.6.
    calculate.SetBias(0.8f);
    calculate.OnLevelFail();
    EXPECT_FLOAT_EQ(calculate.bias(), 0.6f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Fail. Bias: <color=#FF3963>0.8 -> 0.6</color>"));
}

TEST_F(GameComplexityTunerTest, TheBiasIsKeptToThreeDecimalsWithinRange) {
    calculate.SetBias(2.0f / 3.0f);
    // Read from the save property and not from the controller, which shows that rounding and
    // clamping are done before the value is stored: 0.6666 is kept as 0.667, 4 as 1 and -1 as 0.
    EXPECT_FLOAT_EQ(bias.value(), 0.667f);
    calculate.SetBias(4.0f);
    EXPECT_FLOAT_EQ(bias.value(), 1.0f);
    calculate.SetBias(-1.0f);
    EXPECT_FLOAT_EQ(bias.value(), 0.0f);
}

TEST_F(GameComplexityTunerTest, AWinWithNoPossiblePointsLeavesTheBias) {
    calculate.SetBias(0.4f);
    // Zero of zero points has no ratio, and a plain division would turn the bias into NaN. The win
    // has to leave 0.4 as it was.
    FixedWatcher empty(0, 0);
    calculate.RegisterWatcher(empty);
    calculate.OnLevelWin();
    EXPECT_FLOAT_EQ(calculate.bias(), 0.4f);
}

TEST_F(GameComplexityTunerTest, RanksComeFromTheFirstEntryCoveringTheBias) {
    GameComplexityTunerActivateController activate(bias, settings);
    // The limit itself belongs to the rank: 0.3 is still Newbie, while 0.31 falls through to the
    // next entry.
    EXPECT_EQ(activate.GetUserRank(0.3f), UserRank::Newbie);
    EXPECT_EQ(activate.GetUserRank(0.31f), UserRank::Trainee);
    EXPECT_EQ(activate.GetUserRank(1.0f), UserRank::Expert);
    // Without the Expert entry the table ends at 0.6, so 0.9 has no rank. The controller was built
    // before this change and still sees it, because it works on the fixture's own settings.
    settings.rankToBias.pop_back();
    try {
        activate.GetUserRank(0.9f);
        // Reached when nothing was thrown; without it the test would pass silently in that case.
        FAIL() << "no entry covers 0.9";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Smth wrong with rankToBias. Bias: 0.9");
    }
}

TEST_F(GameComplexityTunerTest, ComparisonsBetweenRanks) {
    struct Case {
        CompareOperation op;
        int user, activator;
        bool active;
    };
    // The user's rank is the left operand: Less with user 2 and activator 3 reads as 2 < 3 and is
    // active. The last row passes a value outside the listed operations, which has to count as not
    // active.
    const Case cases[] = {
        {CompareOperation::Less, 2, 3, true},
        {CompareOperation::Less, 3, 3, false},
        {CompareOperation::LessEqual, 3, 3, true},
        {CompareOperation::Equal, 3, 3, true},
        {CompareOperation::Equal, 4, 3, false},
        {CompareOperation::Great, 4, 3, true},
        {CompareOperation::Great, 3, 3, false},
        {CompareOperation::GreatEqual, 3, 3, true},
        {static_cast<CompareOperation>(9), 3, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameComplexityTunerActivateController::IsActive(c.op, c.user, c.activator), c.active)
            << static_cast<int>(c.op) << " " << c.user << " " << c.activator;
    }
}

TEST_F(GameComplexityTunerTest, RankDependentObjectsHideWhenTheyWakeAndShowForTheirRanks) {
    engine::Engine engine;
    auto* level = engine.CreateGameObject("Level");
    auto* obstacle = engine.CreateGameObject("ExtraObstacle", &level->transform());
    auto* activator = obstacle->AddComponent<Behaviours::ObjectActivatorByUserRankGCT>();
    // AddComponent has already woken the component and hidden the object, before the comparison
    // and the rank are set. The object therefore stays hidden until a controller decides about it.
    activator->_activateWhenUserRank = CompareOperation::GreatEqual;
    activator->_rank = UserRank::Trainee;
    EXPECT_FALSE(obstacle->activeSelf()) << "hidden when it wakes";

    GameComplexityTunerActivateController activate(bias, settings);
    // 0.5 lies above Newbie's 0.3 and within Trainee's 0.6. The new bias reaches the other
    // controller through the shared save property.
    calculate.SetBias(0.5f);
    activate.ActivateLevel(*level);
    EXPECT_TRUE(obstacle->activeSelf()) << "a Trainee sees it";
    calculate.SetBias(0.2f);
    // The bias is read again on each call, so the same controller can also hide an object it has
    // shown: 0.2 is a Newbie.
    activate.ActivateLevel(*level);
    EXPECT_FALSE(obstacle->activeSelf()) << "a Newbie does not";
}

}  // namespace

namespace {

// The two controllers bound in a level's context: the calculate one hears the level's results on the
// level's hub, the activate one sets the level's rank-dependent objects when it is made.
class GameComplexityTunerInLevel : public GameComplexityTunerTest {
protected:
    GameComplexityTunerInLevel() {
        levelObject = engine.CreateGameObject("Level");
        level = levelObject->AddComponent<Levels::Level>();
        facade = levelObject->AddComponent<Levels::OCLevelFacade>();
        level->AdoptHub(levelHub);
        // One object per rank, each shown from its own rank upwards, so the number of visible
        // objects tells the player's rank: one for Newbie, two for Trainee, three for Expert.
        for (UserRank rank : {UserRank::Newbie, UserRank::Trainee, UserRank::Expert}) {
            engine::GameObject* child =
                engine.CreateGameObject("For" + std::to_string(static_cast<int>(rank)));
            child->transform().SetParent(&levelObject->transform());
            auto* activator = child->AddComponent<Behaviours::ObjectActivatorByUserRankGCT>();
            activator->_activateWhenUserRank = CompareOperation::GreatEqual;
            activator->_rank = rank;
            activators.push_back(child);
        }
        context.BindInstance(levelHub);
        context.BindInstance(*facade);
        context.BindInstance(bias);
        context.BindInstance(settings);
    }
    // Visibility in the order Newbie, Trainee, Expert, the order in which the constructor made the
    // objects.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* child : activators) shown.push_back(child->activeSelf());
        return shown;
    }

    // Members are destroyed in reverse order, so the context goes before the hub and the engine it
    // refers to. The bias and the settings live in the base fixture and outlast them all.
    engine::Engine engine;
    OrvexSignals::SignalHub levelHub{"Level"};
    engine::Container context{&engine, "Level"};
    engine::GameObject* levelObject = nullptr;
    Levels::Level* level = nullptr;
    Levels::OCLevelFacade* facade = nullptr;
    std::vector<engine::GameObject*> activators;
};

TEST_F(GameComplexityTunerInLevel, TheLevelsWinAndFailMoveTheBiasAndTheNextLevelStartRanksByIt) {
    // Created before the level ends, because the win reaches the tuner through the level's hub and
    // not by a direct call.
    auto& tuner = context.Instantiate<GameComplexityTunerCalculateController>();
    FixedWatcher watcher(1, 4);
    tuner.RegisterWatcher(watcher);
    tuner.SetBias(0.5f);
    level->Win();
    EXPECT_FLOAT_EQ(tuner.bias(), 0.375f) << "halfway from 0.5 to 0.25";
    level->Fail();
    EXPECT_FLOAT_EQ(tuner.bias(), 0.375f) << "a won level cannot also fail";

    // Created after the win, so it ranks by 0.375, which lies between 0.3 and 0.6. Creating it is
    // enough to set the objects; ActivateLevel is not called here.
    context.Instantiate<GameComplexityTunerActivateController>();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false})) << "a Trainee sees Newbie and Trainee objects";
}

TEST_F(GameComplexityTunerInLevel, ALevelCanOptOutAndABrokenRankTableHidesTheRankObjects) {
    settings.enable.SetCommonValue(true);
    EXPECT_TRUE(GameComplexityTunerActivateController::IsGCTEnable(settings, level));
    // The component on the level's object overrides the setting, which is still on.
    levelObject->AddComponent<Behaviours::LevelGCTDisable>();
    EXPECT_FALSE(GameComplexityTunerActivateController::IsGCTEnable(settings, level));

    // The bias was never saved and is 1, but the table now ends at 0.3. Here the failed lookup
    // ends as a logged error instead of an exception, and even the Newbie object stays hidden.
    settings.rankToBias = {{UserRank::Newbie, 0.3f}};
    engine::LogCapture log;
    context.Instantiate<GameComplexityTunerActivateController>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Smth wrong with rankToBias. Bias: 1"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
