/*
 * Checks the maze reader on its own, then plays small corridors through simulated touches. The
 * Corridor fixture builds a maze, ties the joystick to the ball and starts the round; Steer then
 * turns a direction into a held drag. The round tests watch the Won and Lost events together with
 * the round's own state, covering a win by the last coin, a loss on time and a round continued
 * with extra time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/Ball.h"
#include "arcade/Coin.h"
#include "arcade/MazeBuilder.h"
#include "arcade/MazeRound.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/EventCatcher.h"
#include "framework/input/JoystickController.h"
#include "framework/input/JoystickPresenter.h"
#include "framework/input/JoystickSettings.h"

namespace {

using namespace arcade;
namespace Controls = OrvexCore::Game::Controls;

// One sound maze has to come through with the right size and coordinates; the broken ones have to
// be refused with a message that names the problem.
TEST(MazeLevel, ReadsAMazeAndRefusesBrokenOnes) {
    std::string error;
    auto maze = MazeLevel::Read(
        nlohmann::json::parse(R"({"maze": {"seconds": 12, "rows": ["#####", "#S.o#", "#####"]}})"), error);
    ASSERT_TRUE(maze) << error;
    EXPECT_EQ(maze->width(), 5);
    EXPECT_EQ(maze->seconds, 12.0f);
    // The maze is centred on the origin: in a grid of 5 by 3, column 2 and row 1 are the middle.
    EXPECT_EQ(maze->CellCentre(2, 1), engine::Vector3(0, 0, 0));
    // With cells one unit wide, x = 1.1 lies 1.1 columns right of column 2 and falls in column 3,
    // while z = 0.2 stays in row 1.
    EXPECT_EQ(maze->CellAt({1.1f, 0, 0.2f}), (std::pair{3, 1}));

    struct Case {
        const char* what;
        const char* asset;
        const char* error;
    };
    // The message is checked as well as the refusal, so a case cannot pass by being turned down
    // for some other reason.
    for (const Case& c : {
             Case{"no maze", R"({"levelName": "x"})", "no \"maze\" section"},
             Case{"ragged rows", R"({"maze": {"rows": ["####", "#So#", "###"]}})", "differ in length"},
             Case{"two starts", R"({"maze": {"rows": ["#####", "#SSo#", "#####"]}})", "exactly one start"},
             Case{"no coin", R"({"maze": {"rows": ["####", "#S.#", "####"]}})", "no coin"},
             Case{"open edge", R"({"maze": {"rows": ["#####", "#S.o.", "#####"]}})", "outer cells"},
             Case{"no time", R"({"maze": {"seconds": 0, "rows": ["####", "#So#", "####"]}})", "positive"},
         }) {
        // Fresh for each case, so text left by an earlier one cannot match.
        std::string problem;
        EXPECT_FALSE(MazeLevel::Read(nlohmann::json::parse(c.asset), problem)) << c.what;
        EXPECT_NE(problem.find(c.error), std::string::npos) << c.what << ": " << problem;
    }
}

// A corridor maze steered through the framework's joystick, on a 1080 x 1920 screen.
struct Corridor {
    explicit Corridor(const std::vector<std::string>& rows, float seconds = 10.0f) : driver(engine) {
        driver.script().SetScreenSize({1080, 1920});
        auto* canvas =
            engine::RectTransform::Create(engine, "Canvas")->gameObject().AddComponent<engine::Canvas>();
        catcher = Controls::EventCatcher::Create(*canvas);
        MazeLevel maze;
        // The rows are set directly, without MazeLevel::Read and its checks, so a test has to pass
        // a well-formed maze itself.
        maze.rows = rows;
        maze.seconds = seconds;
        auto* level = engine.CreateGameObject("Level");
        built = MazeBuilder::Build(level->transform(), maze, tuning);
        settings.stiffness = Controls::Stiffness::Full;
        project.container().CreateSubContainer("Scene", nullptr, [this](engine::Container& c) {
            c.BindInstance(*catcher);
            c.BindInstance(settings);
            // Binding the ball as the joystick's agent is what links the touches to its movement.
            c.Bind<Controls::IJoystickAgent>().FromInstance(*built.ball);
            // Nothing in the tests asks for the controller or the presenter, so both are created
            // at once rather than on first use.
            c.Bind<Controls::JoystickController>().AsSingle().NonLazy();
            c.Bind<Controls::JoystickPresenter>().AsSingle().NonLazy();
        });
        built.round->Begin(maze.seconds);
        driver.Step();
    }
    // Holds a drag from the screen's middle along `direction` for `seconds`.
    void Steer(engine::Vector2 direction, double seconds) {
        const engine::Vector2 from{540, 900};
        // The finger goes down first and moves after a wait, so the joystick sees a press and then
        // a drag. Direction {1, 0} drags from (540, 900) to (600, 900).
        driver.script().Press(0, from).Wait().Move(0, from + direction * 60.0f);
        driver.RunSeconds(seconds);
        driver.script().Release(0);
        // One more step lets the release take effect before the test reads any state.
        driver.Step();
    }

    // Declared first, since the driver and the project context are built from it; members are
    // destroyed in reverse order, so it also outlives them.
    engine::Engine engine;
    engine::HeadlessDriver driver;
    engine::ProjectContext project{engine};
    Controls::EventCatcher* catcher = nullptr;
    Controls::JoystickSettings settings;
    ArcadeTuning tuning;
    MazeBuilder::Built built;
};

TEST(MazeRound, TheJoystickRollsTheBallOntoTheCoinsAndTheLastOneWins) {
    // Seven columns put the start in column 3 at x = 0 and the coins at x = -2 and x = 2; coins[1]
    // is the right-hand one.
    Corridor corridor({"#######", "#o.S.o#", "#######"});
    int won = 0;
    corridor.built.round->Won.Add([&] { ++won; });
    ASSERT_EQ(corridor.built.round->coinsLeft(), 2);
    corridor.Steer({1, 0}, 1.0);
    EXPECT_EQ(corridor.built.round->coinsTaken(), 1);
    EXPECT_TRUE(corridor.built.coins[1]->collected());
    const float x = corridor.built.ball->transform().position().x;
    // The right wall is centred at x = 3, so its face is at 2.5 and the ball's centre stops one
    // radius short of it. The 0.05 is tolerance.
    EXPECT_LT(x, 2.5f - corridor.tuning.ballRadius + 0.05f) << "the wall stops the ball";
    EXPECT_EQ(won, 0);
    // The way back is longer, from the right wall past the start to x = -2, hence two seconds
    // instead of one.
    corridor.Steer({-1, 0}, 2.0);
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(corridor.built.round->won());
}

TEST(MazeRound, TheTimeRunningOutLosesAndMoreTimeGoesOn) {
    // The coin lies four cells from the start and nobody steers during the first second, so the
    // round can end only by time.
    Corridor corridor({"#######", "#S...o#", "#######"}, 1.0f);
    int lost = 0;
    corridor.built.round->Lost.Add([&] { ++lost; });
    // Slightly more than the one-second limit, so that the loss has surely been announced.
    corridor.driver.RunSeconds(1.1);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(corridor.built.round->running());
    // Five more seconds leave room for the two seconds of steering that follow; the same round
    // goes on and can still be won.
    corridor.built.round->AddTime(5.0f);
    EXPECT_TRUE(corridor.built.round->running());
    corridor.Steer({1, 0}, 2.0);
    EXPECT_TRUE(corridor.built.round->won());
}

}  // namespace
