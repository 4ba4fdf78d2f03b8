// Runs the portable core through a short life: a scene list, a template, a routine and an async load.
// Built natively and with em++; exits non-zero when something does not behave.
#include <cstdio>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"
#include "game/hotel/HotelGame.h"

namespace {

// Shared by all the checks: Expect counts and carries on, so one run reports each failed check it
// reaches, and main turns the count into the exit code.
int failures = 0;

void Expect(bool condition, const char* what) {
    if (!condition) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}

class Blinker : public engine::Behaviour {
public:
    int blinks = 0;

protected:
    void Start() override { StartRoutine(Blink()); }
    engine::Routine Blink() {
        // The wait comes before the count, so the first blink falls at 0.5 seconds, not at the
        // start.
        for (;;) {
            co_await engine::WaitForSeconds{0.5f};
            ++blinks;
        }
    }
};

}  // namespace

int main() {
    engine::EngineConfig smokeConfig;
    smokeConfig.seed = 42;
    engine::Engine engine(smokeConfig);
    engine::HeadlessDriver driver(engine);

    auto& lamp =
        engine.templates().Register("Lamp", [](engine::GameObject& root) { root.AddComponent<Blinker>(); });
    // The order of adding gives the build indexes used below: First is 0 and Second is 1.
    engine.sceneList().Add("First", [&](engine::Scene&) { engine.Instantiate(lamp); });
    engine.sceneList().Add("Second", [&](engine::Scene&) { engine.CreateGameObject("Empty"); });
    Expect(engine.LoadSceneNow(0), "first scene loads");
    driver.RunSeconds(2.05);
    auto* blinker = engine.FindObjectOfType<Blinker>();
    // Blinks fall at 0.5, 1.0, 1.5 and 2.0 seconds. The extra 0.05 in the run leaves room for
    // frame rounding and stays well short of the fifth at 2.5.
    Expect(blinker && blinker->blinks == 4, "routine resumes every half second of game time");

    auto load = engine.LoadSceneAsync(1);
    load->SetAllowSceneActivation(false);
    driver.Step(30);
    // Progress is a float, so it is checked against a narrow band around 0.9 instead of for
    // equality.
    Expect(load->progress() > 0.89f && load->progress() < 0.91f && !load->isDone(),
           "async load holds at 0.9");
    load->SetAllowSceneActivation(true);
    driver.Step(1);
    Expect(load->isDone() && engine.activeScene().name() == "Second", "async load activates when allowed");
    Expect(engine.FindObjectOfType<Blinker>() == nullptr, "previous scene is gone");

    engine::EngineConfig config;
    config.seed = 7;
    config.assetsRoot = HOTEL_ASSETS_DIR;
    engine::Engine game(config);
    hotel::HotelGame hotelGame(game);
    Expect(hotelGame.Start(), "game start-up scene loads");
    engine::HeadlessDriver gameDriver(game);
    Expect(gameDriver.RunUntil([&] { return game.activeScene().name() == "Hotel"; }, 600),
           "start-up hands over to the hotel scene");

    // The success text has no placeholder, so printf ignores the extra argument.
    std::printf(failures == 0 ? "core smoke ok\n" : "core smoke: %d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
