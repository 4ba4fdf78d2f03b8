/*
 * Checks that the settings panel applies, saves and restores the haptics choice, and that a reset
 * wipes progress only after confirmation. The fixture shares one save store, haptic service,
 * confirm panel and tutorial, and `MakePanel` builds a fully wired panel each time it is called.
 * Calling it twice in one test therefore plays the part of a second start over the same saves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/events/Log.h"
#include "engine/platform/core/PlatformHaptics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/haptics/HapticService.h"
#include "game/core/PauseManager.h"
#include "game/core/SaveId.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/Tutorial.h"

namespace hotel {
namespace {

// The gear panel with its haptics switch, its reset button behind the confirm panel, and a passed
// tutorial that the reset goes through.
struct SettingsPopupTest : ::testing::Test {
    engine::DesktopHaptics device;
    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    OrvexCoreModules::OrvexCore::Module::Haptic::HapticService haptics{device};
    ConfirmPopup* confirm = nullptr;
    Tutorial* tutorial = nullptr;

    SettingsPopupTest() {
        engine.SetHaptics(&device);
        // The flag is stored before the tutorial is created, so it is there by the time the
        // tutorial looks for it.
        engine.saves().Save(std::string(SaveId::IsTutorialPassed), true);
        confirm = engine.CreateGameObject("Confirm")->AddComponent<ConfirmPopup>();
        tutorial = engine.CreateGameObject("Tutorial")->AddComponent<Tutorial>();
    }
    // The body runs before the members are destroyed, so the engine lets go of the device while
    // both still exist.
    ~SettingsPopupTest() override { engine.SetHaptics(nullptr); }

    SettingsPopup* MakePanel() {
        // Objects made under the hold do not wake until it is released, which gives time to set
        // the fields. The optional allows that release before the function ends.
        std::optional<engine::Engine::ActivationHold> hold(std::in_place, engine);
        engine::GameObject* go = engine.CreateGameObject("Settings");
        auto* panel = go->AddComponent<SettingsPopup>();
        panel->SetHapticService(&haptics);
        panel->SetTutorial(tutorial);
        panel->PauseManager = engine.CreateGameObject("Pause")->AddComponent<PauseManager>();
        // The model is a child, so hiding it leaves the panel's own object active.
        panel->_model = engine.CreateGameObject("Panel", &go->transform());
        panel->_model->SetActive(false);
        panel->_hapticsButton = MakeChild<engine::Button>(*panel->_model, "Haptics");
        panel->_hapticsText = MakeChild<engine::Text>(*panel->_model, "HapticsLabel");
        panel->_resetButton = MakeChild<engine::Button>(*panel->_model, "Reset");
        panel->_closeButton = MakeChild<engine::Button>(*panel->_model, "Close");
        panel->_confirmPopup = confirm;
        // Must come after the last field is set and before the step, since the panel wakes with
        // whatever it has been given by then.
        hold.reset();
        driver.Step();
        return panel;
    }
    template <class T>
    T* MakeChild(engine::GameObject& parent, const std::string& name) {
        return engine.CreateGameObject(name, &parent.transform())->AddComponent<T>();
    }
};

TEST_F(SettingsPopupTest, TheHapticsSwitchIsSavedAndReadOnTheNextStart) {
    SettingsPopup* panel = MakePanel();
    EXPECT_TRUE(haptics.enabled());
    EXPECT_EQ(panel->_hapticsText->text(), "Haptics: on");
    panel->Show();
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    panel->_hapticsButton->onClick.Invoke();
    EXPECT_FALSE(haptics.enabled());
    EXPECT_EQ(panel->_hapticsText->text(), "Haptics: off");
    // The count is taken after switching off, so the comparison covers only the closing click.
    const int played = device.playCount();
    panel->_closeButton->onClick.Invoke();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(device.playCount(), played) << "no tick while switched off";

    // This changes the service but not the save, so the second panel has to overwrite it with the
    // stored choice.
    haptics.SetEnabled(true);
    SettingsPopup* again = MakePanel();
    EXPECT_FALSE(haptics.enabled()) << "the saved choice wins at start";
    EXPECT_EQ(again->_hapticsText->text(), "Haptics: off");
}

TEST_F(SettingsPopupTest, ResettingAsksFirstAndKeepsTheHapticsChoice) {
    engine::LogCapture log;
    SettingsPopup* panel = MakePanel();
    panel->ToggleHaptics();
    engine.saves().Save(std::string(SaveId::Balance), 700.0f);
    panel->Show();
    panel->_resetButton->onClick.Invoke();
    confirm->Decline();
    EXPECT_TRUE(engine.saves().HasKey(std::string(SaveId::Balance))) << "declined: nothing is lost";
    // Declining dropped the action, so the reset has to be asked for again before `Confirm` can
    // run it.
    panel->_resetButton->onClick.Invoke();
    confirm->Confirm();
    EXPECT_FALSE(engine.saves().HasKey(std::string(SaveId::Balance)));
    EXPECT_TRUE(engine.saves().Load<bool>(std::string(SaveId::IsTutorialPassed), false));
    // The fallback is true, so reading false proves that the key is still stored after the reset.
    EXPECT_FALSE(engine.saves().Load<bool>(SettingsPopup::kHapticSaveKey, true));
}

}  // namespace
}  // namespace hotel
