#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "framework/levels/LevelSignals.h"
#include "framework/meta/BoosterRunButton.h"
#include "framework/meta/BoostersController.h"
#include "framework/meta/FeverController.h"
#include "framework/meta/FeverView.h"
#include "framework/meta/MetaTestParts.h"
#include "framework/signals/OCSgnl.h"
#include "framework/ui/UIScene.h"

namespace {

using namespace OrvexCore::Game;
using Meta::FeverState;
namespace Signals = Misc::OCSgnl;

// Keeps the last amount but the whole history of states, so a test can compare the meter with the
// controller and also see which state came last. The amount starts at -1, outside the meter's
// range of 0 to 1, to tell an untouched view from an empty meter.
class RecordingFeverView : public Meta::IFeverView {
public:
    void SetAmount(float value, float, float) override { amount = value; }
    void SetState(FeverState value) override { states.push_back(value); }
    float amount = -1;
    std::vector<FeverState> states;
};

class FeverScene : public UIScene {
public:
    FeverScene() {
        Start();
        // The settings and the view must be bound before Instantiate, which injects them into the
        // controller.
        scene->BindInstance(settingsOfFever);
        scene->Bind<Meta::IFeverView>().FromInstance(view);
        fever = &scene->Instantiate<Meta::FeverController>();
    }
    // The scene's context ticks the controller every frame.
    void Seconds(double seconds) { driver.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    Meta::FeverSettings settingsOfFever;
    RecordingFeverView view;
    Meta::FeverController* fever = nullptr;
};

TEST(Fever, TenGainsInOneFrameEnterFeverWhichCoolsLinearlyBackToGain) {
    FeverScene scene;
    EXPECT_EQ(scene.fever->state(), FeverState::Gain);
    EXPECT_EQ(scene.fever->amount(), 0.0f);
    // Each gain is worth 0.1. No frame is stepped in between, so nothing drains, and nine gains
    // stop at 0.9, just short of fever.
    for (int i = 0; i < 9; ++i) scene.fever->Gain();
    EXPECT_EQ(scene.fever->state(), FeverState::Gain);
    scene.fever->Gain();
    EXPECT_EQ(scene.fever->state(), FeverState::Fever);
    EXPECT_NEAR(scene.fever->amount(), 1.0f, 1e-5);
    scene.fever->Gain();
    EXPECT_NEAR(scene.fever->amount(), 1.0f, 1e-5) << "fever ignores gains";
    // Fever cools from 1 to 0 in two seconds, so one second leaves about half.
    scene.Seconds(1.0);
    EXPECT_NEAR(scene.fever->amount(), 0.5f, 0.02f);
    EXPECT_EQ(scene.view.amount, scene.fever->amount()) << "the view follows";
    // This brings the total to 2.1 seconds, just past the end of the cooling.
    scene.Seconds(1.1);
    EXPECT_EQ(scene.fever->state(), FeverState::Gain);
    EXPECT_EQ(scene.fever->amount(), 0.0f);
}

TEST(Fever, TheMeterDrainsWhileGainingAndAWinStopsTheCooling) {
    FeverScene scene;
    for (int i = 0; i < 5; ++i) scene.fever->Gain();
    scene.Seconds(1.0);
    // Five gains make 0.5, and one second at 0.2 leaves 0.3.
    EXPECT_NEAR(scene.fever->amount(), 0.3f, 0.01f) << "0.2 a second drains away";
    // Seven more gains of 0.1 lift the meter from 0.3 to full.
    for (int i = 0; i < 7; ++i) scene.fever->Gain();
    ASSERT_EQ(scene.fever->state(), FeverState::Fever);
    // The signal carries no level here; its arrival alone is enough to stop the fever.
    scene.hub.Get<Signals::LevelSignals::Win>().Dispatch(nullptr);
    EXPECT_EQ(scene.fever->state(), FeverState::Stop);
    const float stopped = scene.fever->amount();
    // Three seconds are longer than a whole cooling, so a tween still running would have emptied
    // the meter by now.
    scene.Seconds(3.0);
    EXPECT_EQ(scene.fever->amount(), stopped) << "the cooling tween is gone";
    EXPECT_EQ(scene.fever->state(), FeverState::Stop);
    EXPECT_EQ(scene.view.states.back(), FeverState::Stop);
}

// Stores the strength of each run, so the length of the list gives the number of runs and its
// entries show which config value was passed.
class CountingBooster : public Meta::IBoosterRunner {
public:
    std::string id() const override { return "magnet"; }
    bool IsAvailable() override { return available; }
    void Run(const Meta::BoosterDataConfig& config) override { runs.push_back(config.value); }
    bool available = true;
    std::vector<float> runs;
};

class BoostersScene : public UIScene {
public:
    // The backend comes from the caller, so two scenes can open the same save one after the other.
    // The window asset and settings are written before Start, and the bindings are made before the
    // controller is instantiated.
    explicit BoostersScene(std::shared_ptr<engine::MemorySaveBackend> saved) : store(saved, "save") {
        folder.Write("UI/BoosterEarn", ProjectAsset("UI/BoosterEarn"));
        settings.uiWindows.windows = {{"BoosterEarn", "UI/BoosterEarn"}};
        // Only the first part of the placement name; the booster's id is added to it, giving
        // rv_booster_magnet.
        settings.ads.placementNames.rvBooster = "rv_booster";
        Start();
        scene->BindInstance(store);
        scene->BindInstance(settings.ads);
        scene->Bind<SaveProperties::BoostersSaveData>().AsSingle();
        scene->Bind<Meta::IBoosterRunner>().FromInstance(runner);
        scene->Bind<Ads::IAdsRVRunner>().FromInstance(rv);
        boosters = &scene->Instantiate<Meta::BoostersController>();
    }
    // Kept apart from the constructor so each test can choose its boosters. The configs must be
    // set before Construct, which gives a new player the start amounts.
    void Construct(std::vector<Meta::BoosterDataConfig> configs) {
        boosters->dataConfigs = std::move(configs);
        boosters->Construct();
    }
    engine::SaveStore store;
    CountingBooster runner;
    ScriptedRV rv;
    Meta::BoostersController* boosters = nullptr;
};

Meta::BoosterDataConfig Magnet() {
    Meta::BoosterDataConfig config;
    config.id = "magnet";
    config.label = "Magnet";
    config.earnAmount = 3;
    config.startAmount = 2;
    config.value = 1.5f;
    return config;
}

TEST(Boosters, ANewPlayerOwnsTheStartAmountWhichASecondStartKeeps) {
    auto saved = std::make_shared<engine::MemorySaveBackend>();
    {
        BoostersScene first(saved);
        first.Construct({Magnet()});
        EXPECT_EQ(first.boosters->GetAmount("magnet"), 2);
        first.boosters->Run("magnet");
        EXPECT_EQ(first.boosters->GetAmount("magnet"), 1);
        // Writes the spent booster to the shared backend before the second scene opens its own
        // store over it.
        first.store.FlushPending();
    }
    BoostersScene second(saved);
    second.Construct({Magnet()});
    // The first scene went from 2 to 1. A start amount granted again would show as a number other
    // than 1.
    EXPECT_EQ(second.boosters->GetAmount("magnet"), 1) << "spent amounts are not reset";
}

TEST(Boosters, RunningSpendsOneAndRefusesWhenEmptyUnavailableOrUnknown) {
    BoostersScene scene(std::make_shared<engine::MemorySaveBackend>());
    auto config = Magnet();
    // One in stock, so the first run succeeds and every later attempt finds none left.
    config.startAmount = 1;
    scene.Construct({config});
    std::vector<std::string> ran;
    scene.hub.Get<Signals::BoosterSignals::Run>().On([&](const std::string& id) { ran.push_back(id); });
    scene.boosters->Run("magnet");
    EXPECT_EQ(scene.boosters->GetAmount("magnet"), 0);
    EXPECT_EQ(scene.runner.runs, std::vector<float>{1.5f}) << "the runner gets the booster's strength";
    EXPECT_EQ(ran, std::vector<std::string>{"magnet"});

    struct Case {
        std::string id;
        bool available;
        const char* error;
    };
    // The amount is already 0 in all three cases. The second one shows that an unavailable booster
    // is reported as such even when it is also used up.
    for (const Case& c : {Case{"magnet", true, "Not enough amount of booster magnet"},
                          Case{"magnet", false, "Booster magnet is not available."},
                          Case{"rocket", true, "Has not such booster rocket"}}) {
        scene.runner.available = c.available;
        // A new capture for each case, so a message from an earlier case cannot satisfy this one.
        engine::LogCapture log;
        scene.boosters->Run(c.id);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.error;
        // The single entry is from the successful run above; a refused run must not reach the
        // runner.
        EXPECT_EQ(scene.runner.runs.size(), 1u) << c.error;
        EXPECT_EQ(scene.boosters->GetAmount("magnet"), 0) << c.error;
    }
    EXPECT_EQ(scene.boosters->GetAmount("rocket"), 0) << "an unknown id holds nothing";
}

TEST(Boosters, APaidOutVideoInTheEarnDialogAddsTheEarnAmount) {
    BoostersScene scene(std::make_shared<engine::MemorySaveBackend>());
    scene.Construct({Magnet()});
    std::vector<std::string> earned;
    scene.hub.Get<Signals::BoosterSignals::Earn>().On([&](const std::string& id) { earned.push_back(id); });
    scene.boosters->Earn("magnet");
    // Gives the dialog half a second of frames to open before it is read.
    scene.driver.Step(30);
    auto* dialog = scene.boosters->dialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->rvOfferPanel());
    EXPECT_EQ(dialog->_txtAmount->text(), "x3");

    dialog->rvOfferPanel()->_btnRV->onClick.Invoke();
    ASSERT_EQ(scene.rv.placements, std::vector<std::string>{"rv_booster_magnet"});
    // ScriptedRV lets go of its result here, so the click below starts a second video with a
    // result of its own.
    scene.rv.Close(false);
    EXPECT_EQ(scene.boosters->GetAmount("magnet"), 2) << "an unpaid video gives nothing";
    EXPECT_TRUE(dialog->rvOfferPanel()->_btnRV->interactable()) << "and the video button comes back";

    dialog->rvOfferPanel()->_btnRV->onClick.Invoke();
    scene.rv.Close(true);
    // The starting 2 plus the config's earn amount of 3. The 1 that ScriptedRV puts in its result
    // is not what gets added.
    EXPECT_EQ(scene.boosters->GetAmount("magnet"), 5);
    EXPECT_EQ(earned, std::vector<std::string>{"magnet"});
    // The reward is checked before any frame is stepped, but the dialog needs some frames to
    // close.
    scene.driver.Step(60);
    EXPECT_FALSE(scene.boosters->dialog()) << "the dialog closes";
}

}  // namespace

namespace {

TEST(FeverViewTest, TheMeterFollowsTheAmountAndFeverShowsItsLabelAndVignette) {
    UIScene scene;
    scene.Start();
    auto* rect = engine::RectTransform::Create(scene.engine, "Fever", scene.canvas);
    auto* view = rect->gameObject().AddComponent<Meta::FeverView>();
    view->_progress = rect->gameObject().AddComponent<engine::Image>();
    auto* label = engine::RectTransform::Create(scene.engine, "Label", rect);
    view->_txtFever = label->gameObject().AddComponent<engine::Text>();
    auto* vignette = engine::RectTransform::Create(scene.engine, "Vignette", rect);
    view->_vignette = vignette->gameObject().AddComponent<engine::Image>();
    // The same object carries the meter and serves as the circle, and it is the parent of the
    // label and the vignette. Deactivating it on Stop therefore hides the whole view.
    view->_circle = rect;

    view->SetState(FeverState::Gain);
    view->SetAmount(0.5f, 0.0f, 1.0f);
    // The fill is checked after 12 frames, or 0.2 seconds, which is enough for it to reach the new
    // amount.
    scene.driver.Step(12);
    EXPECT_NEAR(view->_progress->fillAmount(), 0.5f, 1e-4);
    EXPECT_FALSE(label->gameObject().activeSelf());
    view->SetState(FeverState::Fever);
    scene.driver.Step(12);
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_TRUE(vignette->gameObject().activeSelf());
    // The scale is read at one moment of the pulse, so the test asks only that it is above the
    // resting size.
    EXPECT_GT(rect->localScale().x, 1.0f) << "the circle pulses";
    view->SetState(FeverState::Stop);
    EXPECT_FALSE(rect->gameObject().activeSelf());
}

}  // namespace

namespace {

TEST(Boosters, TheRunButtonShowsTheAmountAndTurnsOffWhenNoneIsLeft) {
    BoostersScene scene(std::make_shared<engine::MemorySaveBackend>());
    auto config = Magnet();
    config.startAmount = 1;
    scene.Construct({config});
    // The controller has to be in the container before the button is injected with it.
    scene.scene->BindInstance(*scene.boosters);
    auto* rect = engine::RectTransform::Create(scene.engine, "Magnet", scene.canvas);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    auto* run = rect->gameObject().AddComponent<Meta::BoosterRunButton>();
    run->_txtAmount = rect->gameObject().AddComponent<engine::Text>();
    run->_dataConfig = config;
    // The text and the config are assigned first, because the label already shows the amount as
    // soon as injection is done.
    scene.scene->Inject(*run);
    EXPECT_EQ(run->_txtAmount->text(), "x1");
    EXPECT_TRUE(button->interactable());
    button->onClick.Invoke();
    EXPECT_EQ(scene.runner.runs.size(), 1u);
    // The click spends the only booster and the button refreshes within the same call, with no
    // frame stepped.
    EXPECT_EQ(run->_txtAmount->text(), "x0");
    EXPECT_FALSE(button->interactable()) << "none left";
}

}  // namespace
