/*
 * Drives the user settings panel, dialog, controller and opening button through a working scene,
 * with fakes for haptics, click sounds and the privacy command. The fixture writes the window
 * templates and binds the save properties and fakes in the project container; a test then sets
 * availability and saved values, calls scene.Start() to make the scene container beneath it, and
 * after that opens windows or makes controllers. Switch changes travel as signals on scene.hub,
 * which tests either listen to or dispatch themselves. Availability lives in the shared
 * GameCoreSettings, apart from scene.settings, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "framework/haptics/IHapticService.h"
#include "framework/saves/HapticEnabledSaveProperty.h"
#include "framework/saves/MusicEnabledSaveProperty.h"
#include "framework/saves/SoundsEnabledSaveProperty.h"
#include "framework/signals/OCSgnl.h"
#include "framework/ui/ButtonRunUserSettings.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/UIWindowSignals.h"
#include "framework/ui/UserSettingsController.h"
#include "framework/ui/UserSettingsDialog.h"
#include "framework/ui/UserSettingsView.h"

namespace {

using namespace OrvexCore::Game::Views::UI;
namespace Signals = OrvexCore::Game::Misc::OCSgnl;
namespace Saves = OrvexCore::Game::SaveProperties;
using OrvexCore::Game::Settings::GameCoreSettings;

// A bare run of sibling objects without enclosing brackets, so that Panel() and Dialog() can
// splice it into their own "children" arrays. Each knob is authored at x 40, the position the
// switch test measures its travel from.
constexpr const char* kSwitches = R"(
    {"name": "Music", "size": [300, 80], "button": true, "image": {"raycast": true},
     "children": [{"name": "Knob", "position": [40, 0], "size": [60, 60], "image": {}}]},
    {"name": "Sounds", "size": [300, 80], "button": true, "image": {"raycast": true},
     "children": [{"name": "Knob", "position": [40, 0], "size": [60, 60], "image": {}}]},
    {"name": "Haptic", "size": [300, 80], "button": true, "image": {"raycast": true},
     "children": [{"name": "Knob", "position": [40, 0], "size": [60, 60], "image": {}}]})";

// The content hangs from the top edge, with anchor and pivot both at y 1, and is 400 high. An
// offset of 400 would put it just above the screen; the slide test expects it to rest at 410, ten
// units further out.
std::string Panel() {
    return std::string(R"({"kind": "UserSettingsView", "fields": {"_switchTravel": 30},
      "root": {"name": "Panel", "stretch": true, "children": [
        {"name": "Content", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [600, 400], "children": [)") +
           kSwitches +
           R"(, {"name": "Info", "size": [80, 80], "button": true, "image": {"raycast": true}}]}]}})";
}

// Has the same switches as the panel, but inside a group under a dimming overlay, and with Privacy
// and DataSettings buttons in place of Info.
std::string Dialog() {
    return std::string(R"({"kind": "UserSettingsDialog", "root": {"name": "Settings", "stretch": true,
      "children": [{"name": "Overlay", "stretch": true, "image": {"color": [0, 0, 0, 0.5]}},
        {"name": "Dialog", "size": [600, 600], "group": {"alpha": 1}, "children": [)") +
           kSwitches +
           R"(, {"name": "Privacy", "size": [80, 80], "button": true, "image": {"raycast": true}},
        {"name": "DataSettings", "size": [80, 80], "button": true, "image": {"raycast": true}}]}]}})";
}

// Keeps the enabled flag it is given, so a test can read back what the controller last set; the
// feedback calls do nothing.
class FakeHaptics : public OrvexCore::Game::API::IHapticService {
public:
    bool enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override {
        enabled_ = enabled;
        ++sets;
    }
    bool playing() const override { return false; }
    void Selection() override {}
    void Success() override {}
    void Warning() override {}
    void Failure() override {}
    void LightImpact() override {}
    void MediumImpact() override {}
    void HeavyImpact() override {}
    void RigidImpact() override {}
    void SoftImpact() override {}
    int sets = 0;

private:
    // Starts on, so a test that finds it off knows that SetEnabled(false) was called.
    bool enabled_ = true;
};

class SettingsPrivacy : public OrvexCore::Game::API::IPrivacyPolicyCommand {
public:
    void Open() override { ++opened; }
    int opened = 0;
};

class Clicks : public OrvexCore::Game::API::IButtonUiClickSfxPlayer {
public:
    void Play() override { ++played; }
    int played = 0;
};

class SettingsWindowsTest : public ::testing::Test {
protected:
    // Everything is bound in the project container before any scene container exists. Start() is
    // left to the tests, so that they can still change availability, write saves or bind a privacy
    // command first.
    SettingsWindowsTest() {
        scene.folder.Write("UI/Panel", Panel());
        scene.folder.Write("UI/Settings", Dialog());
        scene.settings.uiWindows.windows = {{"Panel", "UI/Panel"}, {"UserSettings", "UI/Settings"}};
        Available(true, true, true, false);
        auto& project = scene.project.container();
        project.BindInstance(store);
        project.BindInstance(music);
        project.BindInstance(sounds);
        project.BindInstance(haptic);
        project.Bind<OrvexCore::Game::API::IHapticService>().FromInstance(haptics);
        project.Bind<OrvexCore::Game::API::IButtonUiClickSfxPlayer>().FromInstance(clicks);
    }
    // These settings are reached through a static call and not owned by the fixture, so an
    // override left in place would carry over into whatever test runs next.
    ~SettingsWindowsTest() override {
        auto& user = GameCoreSettings::def().userSettings;
        for (auto* value :
             {&user.availableMusic, &user.availableSounds, &user.availableHaptic, &user.availableGameInfo})
            value->ResetRuntimeValue();
    }
    void Available(bool musicOn, bool soundsOn, bool hapticOn, bool gameInfo) {
        auto& user = GameCoreSettings::def().userSettings;
        user.availableMusic.SetRuntimeValue(musicOn);
        user.availableSounds.SetRuntimeValue(soundsOn);
        user.availableHaptic.SetRuntimeValue(hapticOn);
        user.availableGameInfo.SetRuntimeValue(gameInfo);
    }
    // Creation reports back through a callback, so six frames are stepped to let the template load
    // and the callback run. The result is null if no window arrived in that time, which is why
    // callers assert on it before use.
    template <class T>
    T* Open(const std::string& id) {
        T* made = nullptr;
        scene.factory->Create<T>(id, [&made](T* window) { made = window; });
        scene.driver.Step(6);
        return made;
    }
    // The handler keeps a reference to the vector, which must therefore outlive the last dispatch
    // of S.
    template <class S>
    void Listen(std::vector<bool>& into) {
        scene.hub.Get<S>().On([&into](bool on) { into.push_back(on); });
    }

    UIScene scene;
    // Shared rather than owned by the store, so that a second SaveStore can be opened on the same
    // data to imitate a relaunch.
    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();
    // Members are initialised in declaration order: the store needs the backend, and the save
    // properties below need the store.
    engine::SaveStore store{backend, "save"};
    Saves::MusicEnabledSaveProperty music{store};
    Saves::SoundsEnabledSaveProperty sounds{store};
    Saves::HapticEnabledSaveProperty haptic{store};
    FakeHaptics haptics;
    Clicks clicks;
};

TEST_F(SettingsWindowsTest, ThePanelSlidesInAndOutOnceEachAndStaysForTheNextShow) {
    scene.Start();
    std::vector<std::string> heard;
    scene.hub.Get<Signals::IUIWindowSignals::ShowComplete>().On(
        [&](IUIWindow*) { heard.push_back("shown"); });
    scene.hub.Get<Signals::IUIWindowSignals::HideComplete>().On(
        [&](IUIWindow*) { heard.push_back("hidden"); });
    auto* panel = Open<UserSettingsView>("Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->_content);
    EXPECT_FLOAT_EQ(panel->_content->anchoredPosition().y, 410.0f) << "starts out of view";
    panel->Show();
    // The second call must change nothing: the list checked below holds a single "shown".
    panel->Show();
    // Part of the way through the slide, the panel is already active and its content lies between
    // 410 and 0. By 0.45 seconds in all it has settled at 0.
    scene.driver.RunSeconds(0.2);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_LT(panel->_content->anchoredPosition().y, 410.0f);
    scene.driver.RunSeconds(0.25);
    EXPECT_NEAR(panel->_content->anchoredPosition().y, 0.0f, 1e-3f);
    panel->Hide();
    scene.driver.RunSeconds(0.3);
    EXPECT_NEAR(panel->_content->anchoredPosition().y, 410.0f, 1e-3f);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // Hiding a panel that is already hidden must not announce a second "hidden".
    panel->Hide();
    // The handle turns false if the object is destroyed. Ten frames are stepped before it is
    // checked, so a destruction put off to a later frame would show as well.
    engine::Handle<UserSettingsView> handle(panel);
    scene.driver.Step(10);
    ASSERT_TRUE(handle) << "the panel is kept";
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "hidden"}));

    // A hide half-way through the show takes over from where the content is.
    panel->Show();
    // The show was still moving at 0.2 seconds above, so a hide after 0.1 seconds is sure to
    // interrupt it. The last signal must still be "hidden", which means the abandoned show does
    // not report completion afterwards.
    scene.driver.RunSeconds(0.1);
    panel->Hide();
    scene.driver.RunSeconds(0.5);
    EXPECT_NEAR(panel->_content->anchoredPosition().y, 410.0f, 1e-3f);
    EXPECT_EQ(heard.back(), "hidden");
}

TEST_F(SettingsWindowsTest, SwitchesStartFromTheSaveShowWhenAvailableAndDispatchTheirNewState) {
    Available(true, true, false, true);
    // Music is saved as off while sounds are left at their default of on, so the two switches can
    // only come up different by reading the save.
    music.SetValue(false);
    SettingsPrivacy privacy;
    scene.project.container().Bind<OrvexCore::Game::API::IPrivacyPolicyCommand>().FromInstance(privacy);
    scene.Start();
    std::vector<bool> musicHeard, soundsHeard;
    Listen<Signals::UserSettingsSignals::SwitchMusic>(musicHeard);
    Listen<Signals::UserSettingsSignals::SwitchSounds>(soundsHeard);
    auto* panel = Open<UserSettingsView>("Panel");
    ASSERT_NE(panel, nullptr);
    auto& switches = panel->switches;
    EXPECT_FALSE(switches.music.on);
    EXPECT_TRUE(switches.sounds.on);
    EXPECT_FALSE(switches.haptic.button->gameObject().activeSelf()) << "haptics are not available";
    // transform() gives the base type, and anchoredPosition() belongs to RectTransform, hence the
    // cast.
    auto* knob = dynamic_cast<engine::RectTransform*>(&switches.music.knob->transform());
    // The authored x of 40 less the _switchTravel of 30 gives 10.
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 10.0f) << "off is the travel to the left";

    // Music starts off, so its two clicks send true and then false; sounds start on, so one click
    // sends false. That makes three click sounds in all, and music ends where it began, with its
    // knob back at 10. No frame is stepped in between, so the signals and the knob must follow
    // within the click itself.
    switches.music.button->onClick.Invoke();
    switches.sounds.button->onClick.Invoke();
    switches.music.button->onClick.Invoke();
    EXPECT_EQ(musicHeard, (std::vector<bool>{true, false}));
    EXPECT_EQ(soundsHeard, (std::vector<bool>{false}));
    EXPECT_EQ(clicks.played, 3);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 10.0f);

    ASSERT_TRUE(panel->_btnInfo->gameObject().activeSelf());
    panel->_btnInfo->onClick.Invoke();
    EXPECT_EQ(privacy.opened, 1);
}

TEST_F(SettingsWindowsTest, TheControllerStoresTheAvailableSwitchesAndDrivesTheHapticService) {
    Available(false, true, true, false);
    // The save says off while the fake service starts on, so the first check fails unless the
    // controller passes the saved value on when it is made.
    haptic.SetValue(false);
    scene.Start();
    auto& controller = scene.scene->Instantiate<UserSettingsController>();
    ASSERT_EQ(controller.hapticService, &haptics);
    EXPECT_FALSE(haptics.enabled()) << "taken from the save at construction";
    // The signals are dispatched by hand, so the controller is tested without a window. Music is
    // unavailable and must keep its default of true, while the other two take the new value.
    scene.hub.Get<Signals::UserSettingsSignals::SwitchMusic>().Dispatch(false);
    scene.hub.Get<Signals::UserSettingsSignals::SwitchSounds>().Dispatch(false);
    scene.hub.Get<Signals::UserSettingsSignals::SwitchHaptic>().Dispatch(true);
    EXPECT_TRUE(music.value()) << "music is not available: not stored";
    EXPECT_FALSE(sounds.value());
    EXPECT_TRUE(haptic.value());
    EXPECT_TRUE(haptics.enabled());
    // Pushes pending values out to the backend, which the new store then reads under the same
    // name. Sounds come back false, which differs from their default and so must have been stored.
    store.FlushPending();
    engine::SaveStore relaunched(backend, "save");
    EXPECT_FALSE(Saves::SoundsEnabledSaveProperty(relaunched).value());
    EXPECT_TRUE(Saves::HapticEnabledSaveProperty(relaunched).value());
}

TEST_F(SettingsWindowsTest, TheSettingsButtonOpensAndShowsTheSettingsDialogWithoutPause) {
    scene.Start();
    std::vector<IUIWindow*> showing;
    scene.hub.Get<Signals::IUIWindowSignals::ShowStart>().On([&](IUIWindow* w) { showing.push_back(w); });
    auto* root = engine::RectTransform::Create(scene.engine, "SettingsButton", scene.canvas);
    root->gameObject().AddComponent<engine::Button>();
    auto* button = root->gameObject().AddComponent<ButtonRunUserSettings>();
    // The component was added by hand rather than made by the container, so its dependencies have
    // to be injected explicitly before the click.
    scene.scene->Inject(*button);
    // The button is given no window id here; the window it opens is the one the fixture registered
    // as "UserSettings". Unlike the windows from Open(), this one is also shown, so ShowStart
    // delivers it to the test.
    button->button->onClick.Invoke();
    scene.driver.Step(6);
    ASSERT_EQ(showing.size(), 1u);
    auto* dialog = dynamic_cast<UserSettingsDialog*>(showing[0]);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(clicks.played, 1);
    EXPECT_FALSE(scene.scene->Resolve<OrvexCore::Game::Controllers::PauseController>().paused());
    EXPECT_FALSE(dialog->privacyButtons.privacy->gameObject().activeSelf()) << "no privacy command bound";
    EXPECT_FALSE(dialog->privacyButtons.dataSettings->gameObject().activeSelf());
}

}  // namespace
