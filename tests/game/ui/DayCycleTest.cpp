/*
 * Checks the cycle of day phases and the scene parts that react to it. A timer drives the changer,
 * which announces each phase in its order, and reactions sort every announcement into suitable or
 * not by their own list of phases. Scenes are wired up under a hold that Begin releases, and the
 * first frame then announces the first phase. Most checks sit a little before or after a phase
 * change or the end of a fade, so the elapsed times in a test add up from Begin.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/events/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "game/core/PauseManager.h"
#include "game/core/Timer.h"
#include "game/ui/DayPhaseCamera.h"
#include "game/ui/DayPhaseLight.h"
#include "game/ui/DayPhaseSkybox.h"
#include "game/ui/DayPhaseView.h"
#include "game/ui/DayPhaseVolume.h"
#include "game/ui/DayTimeChanger.h"
#include "game/ui/View.h"

namespace hotel {
namespace {

// Counts both outcomes, so the sum of the two is the number of announcements this reaction has
// received.
struct CountingReaction : TimeOfDayBase {
    int suitable = 0;
    int unsuitable = 0;

protected:
    void OnSuitablePhase() override { ++suitable; }
    void OnNotSuitablePhase() override { ++unsuitable; }
};

// Alpha is not compared. The small tolerance absorbs rounding in the blended channels.
void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
}

// A changer on the scene timer at 10 frames a second, so that phase ends fall on whole frames. The scene
// is built inside `Build`, under one activation hold, as the hotel's installers would leave it.
struct DayCycleTest : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessDriver driver{engine, 0.1};
    Timer* timer = nullptr;
    DayTimeChanger* changer = nullptr;
    std::vector<DayPhase> heard;
    // Engaged from construction, so whatever a test builds before Begin stays asleep. It is
    // declared after the engine and is therefore destroyed first, even if Begin is not called.
    std::optional<engine::Engine::ActivationHold> hold{std::in_place, engine};

    // Call this before MakeReaction, which hands the changer on to the reactions. The listener is
    // added under the hold, so it also hears the phase announced on the first frame.
    void MakeChanger(std::vector<DayPhase> order, float duration) {
        timer = engine.CreateGameObject("Timer")->AddComponent<Timer>();
        changer = engine.CreateGameObject("Day")->AddComponent<DayTimeChanger>();
        changer->SetTimer(timer);
        changer->_dayPhasesOrder = std::move(order);
        changer->_phaseDuration = duration;
        changer->PhaseChanged.Add([this](DayPhase phase) { heard.push_back(phase); });
    }
    template <class T>
    T* MakeReaction(std::vector<DayPhase> phases) {
        T* reaction = engine.CreateGameObject("Reaction")->AddComponent<T>();
        reaction->_actionDayPhases = std::move(phases);
        reaction->SetDayTimeChanger(changer);
        return reaction;
    }
    // Releases the hold and runs the first frame, in which the changer starts.
    void Begin() {
        hold.reset();
        driver.Step();
    }
};

TEST_F(DayCycleTest, PhasesFollowTheOrderOnePerDurationAndWrap) {
    MakeChanger({DayPhase::Day, DayPhase::Evening, DayPhase::Night}, 60.0f);
    auto* night = MakeReaction<CountingReaction>({DayPhase::Night});
    Begin();
    EXPECT_EQ(heard, std::vector<DayPhase>{DayPhase::Day});
    // The checks stay half a second away from the boundaries: 59.5 s is still Day, 60.5 s is
    // Evening, 120.5 s is Night and 180.5 s is Day again.
    driver.RunSeconds(59.5);
    EXPECT_EQ(heard.size(), 1u);
    driver.RunSeconds(1.0);
    EXPECT_EQ(heard.back(), DayPhase::Evening);
    driver.RunSeconds(60.0);
    EXPECT_EQ(heard.back(), DayPhase::Night);
    driver.RunSeconds(60.0);
    EXPECT_EQ(heard,
              (std::vector<DayPhase>{DayPhase::Day, DayPhase::Evening, DayPhase::Night, DayPhase::Day}));
    EXPECT_EQ(changer->CurrentPhaseIndex(), 0);
    EXPECT_EQ(night->suitable, 1);
    // Four announcements were made, Day, Evening, Night and Day, and one of them matches.
    EXPECT_EQ(night->unsuitable, 3);
}

TEST_F(DayCycleTest, APausedGameHoldsThePhaseAndADisabledReactionMissesIt) {
    MakeChanger({DayPhase::Day, DayPhase::Night}, 10.0f);
    auto* pause = engine.CreateGameObject("Pause")->AddComponent<PauseManager>();
    auto* reaction = MakeReaction<CountingReaction>({DayPhase::Day});
    Begin();
    pause->Pause(this);
    // Thirty seconds would cover three phases of 10 s, yet none may pass while the game is paused.
    driver.RunSeconds(30.0);
    EXPECT_EQ(heard.size(), 1u);
    // Resume gets the same object that was passed to Pause.
    pause->Resume(this);
    reaction->SetEnabled(false);
    driver.RunSeconds(10.0);
    EXPECT_EQ(heard.size(), 2u);
    // The Night announcement came while the reaction was disabled, so its total stays at the one
    // from the first frame.
    EXPECT_EQ(reaction->suitable + reaction->unsuitable, 1);
    reaction->SetEnabled(true);
    EXPECT_EQ(reaction->suitable + reaction->unsuitable, 1) << "not told the current phase when enabled";
    // The cycle returns to Day, and the reaction, enabled again, hears it as its second suitable
    // phase.
    driver.RunSeconds(10.0);
    EXPECT_EQ(reaction->suitable, 2);
}

TEST_F(DayCycleTest, AnEmptyOrderIsLoggedAndAnnouncesNothing) {
    // Capture starts before the hold is released, so an error logged on waking or on the first
    // frame is caught.
    engine::LogCapture log;
    MakeChanger({}, 10.0f);
    Begin();
    driver.RunSeconds(20.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no day phases"));
}

TEST_F(DayCycleTest, TheNightVolumeFadesInAtNightAndOutOnEveryOtherPhase) {
    MakeChanger({DayPhase::Day, DayPhase::Evening, DayPhase::Night}, 10.0f);
    auto* volumeObject = engine.CreateGameObject("Volume");
    auto* volume = volumeObject->AddComponent<engine::PostProcessVolume>();
    auto* reaction = MakeReaction<DayPhaseVolume>({DayPhase::Night});
    reaction->_volume = volume;
    reaction->_duration = 2.0f;
    Begin();
    // The first frame covers at most 0.1 s of the 2 s fade, so the weight is still close to its
    // starting value of 1.
    EXPECT_GT(volume->weight(), 0.9f) << "an unsuitable phase starts its fade from 1";
    driver.RunSeconds(2.5);
    EXPECT_FLOAT_EQ(volume->weight(), 0.0f);
    driver.RunSeconds(10.0);  // evening: again from 1 to 0
    EXPECT_FLOAT_EQ(volume->weight(), 0.0f);
    // At 22.5 s the night that began at 20 s has had its 2 s to fade in.
    driver.RunSeconds(10.0);  // night
    EXPECT_FLOAT_EQ(volume->weight(), 1.0f);
}

// Runs one night through five kinds of look. Sky, light and camera act when their phase comes and
// keep the result afterwards, while views follow every phase and are switched off again by day.
TEST_F(DayCycleTest, LightCameraSkyAndWindowsTakeTheLookOfTheirPhase) {
    MakeChanger({DayPhase::Day, DayPhase::Night}, 10.0f);
    auto* sun = engine.CreateGameObject("Sun")->AddComponent<engine::Light>();
    auto* camera = engine.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    auto* settings = engine.CreateGameObject("Environment")->AddComponent<engine::RenderSettings>();
    const engine::Color dayTop{0.4f, 0.6f, 0.9f, 1}, nightTop{0.02f, 0.03f, 0.1f, 1};
    const engine::Color nightBottom{0.1f, 0.1f, 0.2f, 1};
    settings->SetSkybox(engine::RenderSettings::MakeSkyMaterial(dayTop, {0.9f, 0.9f, 1, 1}));
    engine::GameObject* windows = engine.CreateGameObject("WindowLights");
    // Begins switched off and must stay so through the first Day, which is an unsuitable phase for
    // its view.
    windows->SetActive(false);
    auto* windowView = engine.CreateGameObject("WindowView")->AddComponent<View>();
    windowView->Model = windows;

    auto* light = MakeReaction<DayPhaseLight>({DayPhase::Night});
    light->_light = sun;
    light->_destinationColor = {0.3f, 0.35f, 0.6f, 1};
    light->_intensity = 0.25f;
    light->_duration = 1.0f;
    auto* background = MakeReaction<DayPhaseCamera>({DayPhase::Night});
    background->_camera = camera;
    background->_destinationColor = {0.05f, 0.05f, 0.1f, 1};
    background->_transitionDuration = 1.0f;
    auto* sky = MakeReaction<DayPhaseSkybox>({DayPhase::Night});
    sky->_skybox = engine::RenderSettings::MakeSkyMaterial(nightTop, nightBottom);
    auto* view = MakeReaction<DayPhaseView>({DayPhase::Night});
    view->_view = windowView;
    // With an empty list no phase is suitable, so this view is hidden at the first announcement
    // and is not shown again.
    auto* never = MakeReaction<DayPhaseView>({});
    engine::GameObject* neverShown = engine.CreateGameObject("Never");
    auto* neverView = engine.CreateGameObject("NeverView")->AddComponent<View>();
    neverView->Model = neverShown;
    never->_view = neverView;
    Begin();
    EXPECT_FALSE(windows->activeSelf());
    EXPECT_FALSE(neverShown->activeSelf()) << "a view without phases is hidden on every phase";
    ExpectColor(settings->skyTop(), dayTop);

    driver.RunSeconds(10.0);
    EXPECT_TRUE(windows->activeSelf());
    driver.RunSeconds(0.5);  // the sky's default half second
    ExpectColor(settings->skyTop(), nightTop);
    ExpectColor(settings->skyBottom(), nightBottom);
    // Half a second into the night, the 0.5 s sky fade is done but the 1 s light fade is not.
    EXPECT_GT(sun->intensity(), 0.25f) << "the light is still fading";
    // Brings the night to 1.1 s, past the end of the light and camera fades.
    driver.RunSeconds(0.6);
    ExpectColor(sun->color(), light->_destinationColor);
    EXPECT_FLOAT_EQ(sun->intensity(), 0.25f);
    ExpectColor(camera->backgroundColor(), background->_destinationColor);
    EXPECT_FALSE(neverShown->activeSelf());

    // The waits add up to 20.1 s, just past the second change of phase. The light has no answer to
    // an unsuitable phase and keeps 0.25.
    driver.RunSeconds(9.0);  // day again: the night looks stay, the windows go dark
    EXPECT_FALSE(windows->activeSelf());
    EXPECT_FLOAT_EQ(sun->intensity(), 0.25f);
}

}  // namespace
}  // namespace hotel
