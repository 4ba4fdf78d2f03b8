/*
 * Starts a small but complete game on a headless engine and checks what the framework's installers
 * bind, in which order, and how they react to missing dependencies and failing features.
 * ComposedGame writes the assets, registers the pre-project template and the scene builder, and
 * its Run method chains the contexts, loads the scene and steps the engine until a level is
 * running. The installers and hooks append to one shared list, from which the order is read.
 * Settings, features and asset files have to be in place before Run, since the contexts are
 * composed there. The last test drives a pre-project context without that helper.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/ProjectContext.h"
#include "engine/events/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/balance/UpgradesController.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/cameras/VirtualCameraId.h"
#include "framework/composition/OrvexCorePreProjectInstaller.h"
#include "framework/composition/OrvexCoreProjectInstaller.h"
#include "framework/composition/OrvexCoreSceneInstaller.h"
#include "framework/composition/PreProjectContext.h"
#include "framework/composition/SceneLoader.h"
#include "framework/input/CastEventCatcher.h"
#include "framework/input/EventCatcher.h"
#include "framework/input/JoystickController.h"
#include "framework/input/JoystickSettings.h"
#include "framework/input/SlideControlController.h"
#include "framework/input/SphereCastEventCatcher.h"
#include "framework/input/SwipeEventCatcher.h"
#include "framework/levels/AssetFolder.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/SceneContextRunner.h"
#include "framework/saves/SoftCurrencyAmountSaveProperty.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/settings/SettingsResources.h"
#include "framework/signals/OCSgnlPrj.h"
#include "framework/signals/SignalHub.h"

namespace {

using namespace OrvexCore::Game;
using Composition::FeatureInstallers;
using Context = FeatureInstallers::Context;

// Notes its turn and then runs the framework's real bindings, so the recorded order is that of an
// actual composition.
class TestPreProjectInstaller : public Composition::OrvexCorePreProjectInstaller {
public:
    // Set by whoever adds the component; InstallBindings dereferences it without a check, so it
    // must point to a list before the installer runs.
    std::vector<std::string>* order = nullptr;
    void InstallBindings(engine::Container& container) override {
        order->push_back("PreProject");
        OrvexCorePreProjectInstaller::InstallBindings(container);
    }
};

// Same recording as in the pre-project installer, but this one is created with constructor
// arguments, so the list is handed over there and cannot be forgotten.
class TestProjectInstaller : public Composition::OrvexCoreProjectInstaller {
public:
    TestProjectInstaller(engine::Engine& engine, std::vector<std::string>& order)
        : OrvexCoreProjectInstaller(engine), order_(&order) {}
    void InstallBindings(engine::Container& container) override {
        order_->push_back("Project");
        OrvexCoreProjectInstaller::InstallBindings(container);
    }

private:
    std::vector<std::string>* order_;
};

class TestSceneInstaller : public Composition::OrvexCoreSceneInstaller {
public:
    std::vector<std::string>* order = nullptr;
    void InstallBindings(engine::Container& container) override {
        order->push_back("Scene");
        OrvexCoreSceneInstaller::InstallBindings(container);
    }

protected:
    // The name under which the scene is registered with the engine; the scene container later
    // offers it as CurrSceneName, and the scene loader reports it too.
    std::string currSceneName() const override { return "Game"; }
};

// A game composed through the framework's four contexts: a pre-project template with its installer, the
// project context over it, and a scene "Game" whose context object carries the scene installer and the
// runner, over a story of three levels.
struct ComposedGame {
    // The initialiser list follows the declaration order of the members: the folder exists before
    // Config reads its root, and the engine before the driver that steps it.
    explicit ComposedGame(Settings::GameCoreSettings tuning = Defaults(), bool withCatcher = true)
        : settings(std::move(tuning)), engine(Config(folder)), driver(engine) {
        // The settings assets come from the game's folder while it runs.
        Settings::SettingsResources::Shared().SetRoot(folder.root());
        folder.Write("Settings/JoystickSettings", "{}");
        folder.Write("Settings/GameCoreSettings", R"({"transitionOverlay": {"overlay": ""}})");
        // The story's JSON is assembled while the level files are written. The first pass adds
        // Levels/L0 in quotes, later passes put a comma in front, and the closing brackets are
        // added after the loop.
        std::string story = R"({"type": "SimpleStoryLevelsCollection", "levels": [)";
        for (int i = 0; i < 3; ++i) {
            story += (i ? ", \"" : "\"") + std::string("Levels/L") + std::to_string(i) + "\"";
            // Each level is a single ground plane. The middle one, Level 1, is marked gctDisable,
            // which the test of the throwing level installer relies on.
            folder.Write("Levels/L" + std::to_string(i),
                         R"({"levelName": "Level )" + std::to_string(i) + R"(", "gctDisable": )" +
                             (i == 1 ? "true" : "false") +
                             R"(, "objects": [{"name": "Ground", "shape": "Plane"}]})");
        }
        folder.Write("Levels/Story", story + "]}");

        // This builder runs later, when the pre-project context is first asked for. It captures
        // this object and hands out addresses of its members, so a ComposedGame must stay where it
        // was constructed.
        engine.templates().Register(Composition::PreProjectContext::ResourcePath,
                                    [this](engine::GameObject& root) {
                                        root.AddComponent<Composition::PreProjectContext>();
                                        auto* installer = root.AddComponent<TestPreProjectInstaller>();
                                        installer->order = &order;
                                        installer->settings = &settings;
                                    });
        // Runs on each load of the scene, not just the first, so a restart builds all objects
        // anew.
        engine.sceneList().Add("Game", [this, withCatcher](engine::Scene&) { BuildScene(withCatcher); });
    }

    // The smallest setup in which a level runs: the story written to Levels/Story, no transition
    // overlay to wait for and no pop-ups. Tests start from this and switch on what they examine.
    static Settings::GameCoreSettings Defaults() {
        Settings::GameCoreSettings s;
        s.levels.storyLevelsCollection = "Story";
        s.transitionOverlay.overlay = "";
        s.popUps.enable = false;
        return s;
    }

    // Static because it is called from the initialiser list, while the engine and the members
    // after it do not exist yet.
    static engine::EngineConfig Config(const AssetFolder& folder) {
        engine::EngineConfig config;
        config.assetsRoot = folder.root();
        return config;
    }

    void BuildScene(bool withCatcher) {
        // Counts loads, which lets a test tell a scene that is still waiting for its restart from
        // one that was rebuilt.
        ++scenesBuilt;
        auto* camera = engine.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<engine::CameraBrain>();
        auto* vcam = engine.CreateGameObject("VCam Main");
        vcam->AddComponent<engine::VirtualCamera>();
        // This id makes the camera the main one for the camera controller, whose isMainActive is
        // checked after the start.
        vcam->AddComponent<Cameras::VirtualCameraId>()->_id = "Main";
        auto* canvas =
            engine::RectTransform::Create(engine, "Canvas")->gameObject().AddComponent<engine::Canvas>();
        // Leaving the catcher out gives a scene in which input controls lack something they depend
        // on.
        if (withCatcher) Controls::EventCatcher::Create(*canvas);
        auto* context = engine.CreateGameObject("SceneContext");
        // Points to the installer of the scene built last; each load replaces it.
        sceneInstaller = context->AddComponent<TestSceneInstaller>();
        sceneInstaller->order = &order;
        sceneInstaller->settings = &settings;
        // The features are copied into the new installer on every build. One that is pushed after
        // Run would not be seen before the next load.
        for (const auto& [feature, install] : levelFeatures)
            sceneInstaller->features.Add(Context::Level, feature, install);
        for (const auto& [feature, install] : sceneFeatures)
            sceneInstaller->features.Add(Context::Scene, feature, install);
        // Added last, when the installer on the same object already has its settings and features.
        context->AddComponent<Levels::SceneContextRunner>();
    }

    // Composes the contexts and loads the scene; true when a level runs.
    bool Run() {
        // The order of these steps is fixed: the pre-project container has to exist to become the
        // parent of the project's, and the project installer and the hook have to be in place
        // before the scene is loaded.
        pre = &Composition::PreProjectContext::instance(engine);
        project = std::make_unique<engine::ProjectContext>(engine, &pre->Container());
        pre->AttachTo(*project);
        project->AddInstaller<TestProjectInstaller>(engine, order).settings = &settings;
        // Subscribes once the pre-project context has been resolved, when the level manager exists
        // and no level has run yet. Subscribing after LoadScene could miss the first level.
        pre->PostResolve.Add([this] {
            Levels::LevelManager::instance()->onLevelRun.On(
                [this](Levels::Level*) { order.push_back("Run"); });
        });
        engine.LoadScene("Game");
        // Loading does not finish within the call, so the engine is stepped until the manager has
        // a level. The manager is checked for null first, because the condition may be asked
        // before there is one.
        return driver.RunUntil(
            [] {
                auto* manager = Levels::LevelManager::instance();
                return manager && manager->level;
            },
            60);
    }

    // The settings resources are shared by the whole process, so the former root is put back;
    // otherwise the next test would look for its settings in this game's folder.
    ~ComposedGame() { Settings::SettingsResources::Shared().SetRoot(settingsRoot); }

    // Valid after Run, which creates the project context and loads the scene; before that both
    // pointers it follows are null.
    engine::Container& scene() { return *project->sceneContainer(); }
    AssetFolder folder;
    Settings::GameCoreSettings settings;
    engine::Engine engine;
    engine::HeadlessDriver driver;
    std::vector<std::string> order;
    int scenesBuilt = 0;
    std::vector<std::pair<std::string, FeatureInstallers::Install>> levelFeatures;
    std::vector<std::pair<std::string, FeatureInstallers::Install>> sceneFeatures;
    Composition::PreProjectContext* pre = nullptr;
    // Declared after the engine and so destroyed before it, which matters because the project
    // context is built on that engine.
    std::unique_ptr<engine::ProjectContext> project;
    TestSceneInstaller* sceneInstaller = nullptr;
    // This initialiser runs before the constructor body switches the root, so it holds the
    // previous value for the destructor.
    std::filesystem::path settingsRoot = Settings::SettingsResources::Shared().root();
};

TEST(FrameworkComposition, TheFourContextsInstallInOrderAndTheRunnerStartsTheLevel) {
    ComposedGame game;
    // A level feature is called with the level it belongs to. Its entry in the list shows that the
    // level's bindings come after the scene's and before the level is announced as running.
    game.levelFeatures.push_back({"test.level", [&](const FeatureInstallers::Target& target) {
                                      game.order.push_back("Level");
                                      EXPECT_NE(target.level, nullptr);
                                  }});
    engine::LogCapture log;
    ASSERT_TRUE(game.Run());
    EXPECT_EQ(game.order, (std::vector<std::string>{"PreProject", "Project", "Scene", "Level", "Run"}));
    EXPECT_EQ(Levels::LevelManager::instance()->level->levelName(), "Level 0");
    EXPECT_TRUE(game.pre->initialized());

    engine::Container& scene = game.scene();
    // The project's hub is found from the scene container by its id, while the scene's own hub is
    // resolved without one. The pointer is asserted before use, because TryResolve may find
    // nothing.
    auto* projectHub = scene.TryResolve<OrvexSignals::SignalHub>("Project");
    auto& sceneHub = scene.Resolve<OrvexSignals::SignalHub>();
    ASSERT_NE(projectHub, nullptr);
    EXPECT_EQ(projectHub->id(), "Project");
    EXPECT_EQ(sceneHub.id(), "Scene");
    // The parent link joins the two hubs, and the scene's hub must hang under the very hub the
    // project bound, not under another with the same id.
    EXPECT_EQ(sceneHub.parent(), projectHub);
    EXPECT_EQ(scene.Resolve<std::string>("CurrSceneName"), "Game");
    EXPECT_EQ(scene.Resolve<Composition::SceneLoader>().currSceneName(), "Game");
    EXPECT_TRUE(scene.Resolve<Cameras::VirtualCameraController>().isMainActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries()[0].message);

    // The pre-project context is made once per engine and initialised once.
    EXPECT_EQ(&Composition::PreProjectContext::instance(game.engine), game.pre);
    // A second call has to do nothing; the installer's single entry in the list proves it.
    game.pre->Initialize();
    EXPECT_EQ(std::count(game.order.begin(), game.order.end(), "PreProject"), 1);
}

TEST(FrameworkComposition, InstallersBindOnlyWhatTheSettingsSwitchOn) {
    using Settings::GameCoreSettings;
    // The flags state which bindings the scene container must have after the tuning. Tune is a
    // plain function pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        const char* what;
        void (*tune)(GameCoreSettings&);
        bool joystick, slide, swipe, cast, sphere, softCurrency;
    };
    // Each row changes the defaults and lists the full result, so a binding that appears without
    // being asked for fails the test as well as a missing one.
    const std::vector<Case> cases = {
        {"all off", [](GameCoreSettings& s) { s.softCurrency.enableSoftCurrency.SetCommonValue(false); },
         false, false, false, false, false, false},
        {"joystick and swipe",
         [](GameCoreSettings& s) {
             s.controls.enableJoystick = true;
             s.eventCatcher.enableSwipe = true;
             s.softCurrency.enableSoftCurrency.SetCommonValue(false);
         },
         true, false, true, false, false, false},
        {"slide and ray cast, soft currency",
         [](GameCoreSettings& s) {
             s.controls.enableSlideControl = true;
             s.eventCatcher.enableCast = true;
             s.softCurrency.enableSoftCurrency.SetCommonValue(true);
         },
         false, true, false, true, false, true},
        {"sphere cast",
         [](GameCoreSettings& s) {
             s.eventCatcher.enableCast = true;
             s.eventCatcher.type = GameCoreSettings::EventCatcher::CastType::Sphere;
             s.eventCatcher.radius = 0.7f;
         },
         false, false, false, true, true, false},
        {"cast of an unknown type",
         [](GameCoreSettings& s) {
             s.eventCatcher.enableCast = true;
             // The value 2 is not one of the listed cast types. Casting is switched on, yet no
             // catcher may be bound for it.
             s.eventCatcher.type = static_cast<GameCoreSettings::EventCatcher::CastType>(2);
         },
         false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        GameCoreSettings settings = ComposedGame::Defaults();
        c.tune(settings);
        // Every row composes a new game, and its destructor restores the settings root before the
        // next row starts.
        ComposedGame game(settings);
        int revives = 0;
        // The feature is plugged in for all rows, but none of them enables revive, so the counter
        // must stay at zero.
        game.sceneFeatures.push_back({"revive", [&](const FeatureInstallers::Target&) { ++revives; }});
        ASSERT_TRUE(game.Run()) << c.what;
        engine::Container& scene = game.scene();
        EXPECT_EQ(scene.HasBinding<Controls::JoystickController>(), c.joystick) << c.what;
        EXPECT_EQ(scene.HasBinding<Controls::SlideControlController>(), c.slide) << c.what;
        EXPECT_EQ(scene.HasBinding<Controls::SwipeEventCatcher>(), c.swipe) << c.what;
        EXPECT_EQ(scene.HasBinding<Controls::CastEventCatcher>(), c.cast) << c.what;
        // Resolved when a binding is expected, since there is nothing to resolve otherwise. Both
        // cast types are bound under the same base type, and the dynamic cast tells them apart.
        if (c.cast) {
            auto* sphere =
                dynamic_cast<Controls::SphereCastEventCatcher*>(&scene.Resolve<Controls::CastEventCatcher>());
            EXPECT_EQ(sphere != nullptr, c.sphere) << c.what;
            if (sphere) {
                EXPECT_EQ(sphere->radius, 0.7f);
            }
        }
        EXPECT_EQ(scene.HasBinding<SaveProperties::SoftCurrencyAmountSaveProperty>(), c.softCurrency)
            << c.what;
        EXPECT_EQ(revives, 0) << "revive is off: its feature does not bind";
    }

    GameCoreSettings withRevive = ComposedGame::Defaults();
    // The counterpart to the table: the same feature with its setting switched on binds exactly
    // once, and it receives the container of the running scene.
    withRevive.revive.enable.SetCommonValue(true);
    ComposedGame game(withRevive);
    int revives = 0;
    game.sceneFeatures.push_back({"revive", [&](const FeatureInstallers::Target& target) {
                                      ++revives;
                                      EXPECT_EQ(&target.container, game.project->sceneContainer());
                                  }});
    ASSERT_TRUE(game.Run());
    EXPECT_EQ(revives, 1) << "a plugged-in feature binds where the settings switch it on";
}

TEST(FrameworkComposition, AFeatureWhoseDependencyIsOffIsLoggedNamingTheInstallerAndTheSceneStarts) {
    // Two dependencies are broken at different levels: upgrades lack the soft currency, which is a
    // matter of settings, and the joystick lacks an event catcher, which is missing from the
    // scene.
    Settings::GameCoreSettings settings = ComposedGame::Defaults();
    settings.upgrades.enable.SetCommonValue(true);
    settings.softCurrency.enableSoftCurrency.SetCommonValue(false);
    settings.controls.enableJoystick = true;
    ComposedGame game(settings, false);
    // The capture starts before Run, because the installers check their dependencies and log while
    // the contexts are composed.
    engine::LogCapture log;
    ASSERT_TRUE(game.Run()) << "the level still runs";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "TestProjectInstaller: 'upgrades' is switched on but needs "
                             "'softCurrency', which is off; 'upgrades' is left out."));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "TestSceneInstaller: 'controls.joystick' is switched on but needs an EventCatcher"));
    EXPECT_FALSE(game.scene().HasBinding<Controllers::UpgradesController>());
    EXPECT_FALSE(game.scene().HasBinding<Controls::JoystickController>());
    // A binding unrelated to the two refused features shows that the scene installer carried on
    // after its error.
    EXPECT_TRUE(game.scene().HasBinding<Cameras::VirtualCameraController>());
}

TEST(FrameworkComposition, ALevelInstallerThatThrowsIsLoggedAndTheLevelStillRuns) {
    Settings::GameCoreSettings settings = ComposedGame::Defaults();
    // The feature named gameComplexityTuner is bound when this setting is on. The names starting
    // with test have no setting of their own and are bound regardless.
    settings.gameComplexityTuner.enable.SetCommonValue(true);
    ComposedGame game(settings);
    int tuners = 0;
    bool later = false;
    // The throwing feature is registered first, so the two behind it show that one failure does
    // not end the installation.
    game.levelFeatures.push_back({"test.broken", [](const FeatureInstallers::Target&) {
                                      throw std::runtime_error("the level's data is missing");
                                  }});
    game.levelFeatures.push_back(
        {"gameComplexityTuner", [&](const FeatureInstallers::Target&) { ++tuners; }});
    game.levelFeatures.push_back({"test.later", [&](const FeatureInstallers::Target&) { later = true; }});
    engine::LogCapture log;
    ASSERT_TRUE(game.Run());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "LevelInstaller: the bindings of 'test.broken' failed: "
                             "the level's data is missing"));
    EXPECT_TRUE(later) << "the features after the broken one still bind";
    EXPECT_EQ(tuners, 1);

    // The second level is marked to run without the tuner.
    Levels::LevelManager::instance()->levelNumSaveProperty->SetValue(1);
    // Starts the level chosen by the saved number. With the number set to 1 this is Level 1, the
    // second in the story, whose file carries gctDisable.
    Levels::LevelManager::instance()->StartScene(game.scene());
    // Level 0 is still the current one until the change is done, so the condition compares names
    // and not just whether a level exists. The result is ignored, as the next check reports a
    // timeout.
    game.driver.RunUntil([] { return Levels::LevelManager::instance()->level->levelName() == "Level 1"; },
                         60);
    EXPECT_EQ(Levels::LevelManager::instance()->level->levelName(), "Level 1");
    EXPECT_EQ(tuners, 1) << "a level marked gctDisable runs without the tuner's bindings";
}

TEST(FrameworkComposition, TheSceneLoaderWaitsForTheOverlayToCoverTheScreen) {
    Settings::GameCoreSettings settings = ComposedGame::Defaults();
    // The overlay is named in the settings object here and in the settings asset below, replacing
    // the empty names that the helper put in both.
    settings.transitionOverlay.overlay = "TransitionOverlay";
    ComposedGame game(settings);
    // Uses the overlay asset from the source tree, so the waiting times below depend on that file:
    // if its animation becomes longer or shorter, they have to follow.
    std::ifstream overlay(std::string(HOTEL_SOURCE_DIR) + "/assets/UI/TransitionOverlay.json");
    game.folder.Write("UI/TransitionOverlay", std::string(std::istreambuf_iterator<char>(overlay), {}));
    game.folder.Write("Settings/GameCoreSettings",
                      R"({"transitionOverlay": {"overlay": "TransitionOverlay"}})");
    ASSERT_TRUE(game.Run());
    game.driver.RunSeconds(1.0);
    auto& loader = game.scene().Resolve<Composition::SceneLoader>();
    auto& projectHub = game.scene().Resolve<OrvexSignals::SignalHub>("Project");
    int announced = 0;
    // Subscribed after the first scene has loaded, so the count covers the restart alone.
    projectHub.Get<Misc::OCSgnlPrj::BaseSignals::SceneLoad>().On([&] { ++announced; });
    ASSERT_EQ(game.scenesBuilt, 1);
    loader.Restart();
    EXPECT_EQ(announced, 1) << "the project hub hears of the load at once";
    // The signal is sent at once but the load is not: 0.3 seconds after the restart the old scene
    // must still be there, and 1.3 seconds after it the new one must have been built.
    game.driver.RunSeconds(0.3);
    EXPECT_EQ(game.scenesBuilt, 1) << "the overlay is still coming in";
    game.driver.RunSeconds(1.0);
    EXPECT_EQ(game.scenesBuilt, 2) << "loaded once the overlay covered the screen";
}

TEST(PreProjectContext, AManualContextWaitsForTheRunnerAndASecondOneIsRefused) {
    engine::Engine engine;
    auto& context = Composition::PreProjectContext::instance(engine);
    EXPECT_TRUE(Composition::PreProjectContext::HasInstance(engine));
    EXPECT_EQ(context.gameObject().name(), "PreProjectContext") << "no template: a bare object";
    // Has to be set before the project runs, because running would otherwise be the point at which
    // the context may initialise itself.
    context.initializeRoutine = Composition::PreProjectContext::InitializeRoutine::Manual;
    engine::ProjectContext project(engine, &context.Container());
    context.AttachTo(project);
    project.Run();
    EXPECT_FALSE(context.initialized());
    int resolved = 0;
    // Counts how often the resolve step completes; the second Initialize must not fire it again.
    context.PostResolve.Add([&] { ++resolved; });
    context.Initialize();
    context.Initialize();
    EXPECT_EQ(resolved, 1);
    engine::LogCapture log;
    // The refused component is reported in the log and does not take over: asking for the instance
    // afterwards still gives the first context.
    engine.CreateGameObject("Another")->AddComponent<Composition::PreProjectContext>();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Tried to create multiple instances of PreProjectContext!"));
    EXPECT_EQ(&Composition::PreProjectContext::instance(engine), &context);
}
}  // namespace
