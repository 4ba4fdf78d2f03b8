/*
 * Runs the container together with scenes, templates and frames, to pin down when scene objects
 * are injected and when plain objects get their calls. A ProjectContext holds bindings shared
 * between scenes, a loaded scene gets its own context beneath it, and a template can open a
 * further one. Installer components supply the bindings, and injection comes before Awake, so a
 * component can use what it was given as soon as it wakes. Test objects write to one Journal,
 * whose exact order is compared. It must outlive both the engine and the project context, since
 * teardown still writes to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/InstallerComponent.h"
#include "engine/di/ProjectContext.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Wallet : public Behaviour {};

// Notes whether its wallet was there when it woke.
class Desk : public Behaviour, public IInjectable {
public:
    // The journal comes through the constructor rather than by injection, so a desk whose
    // injection failed can still write that it woke without a wallet.
    explicit Desk(Journal* journal) : journal_(journal) {}
    void Inject(Injector& injector) override { injector.Get(wallet_); }

protected:
    void Awake() override {
        // The object's name leads the line, so a desk on the Kiosk template writes "Kiosk.Awake
        // with wallet".
        journal_->push_back(name() + (wallet_ ? ".Awake with wallet" : ".Awake without wallet"));
    }
    void Start() override { journal_->push_back(name() + ".Start"); }
    void OnDestroy() override { journal_->push_back(name() + ".OnDestroy"); }

private:
    Journal* journal_;
    Handle<Wallet> wallet_;
};

// Takes only what the project context binds.
class Porter : public Behaviour, public IInjectable {
public:
    void Inject(Injector& injector) override { injector.Get(journal_); }
    Journal* journal() const { return journal_; }

private:
    Journal* journal_ = nullptr;
};

// Wraps a function as a component, which lets each test give a scene or template its bindings as a
// lambda.
class TestInstaller : public InstallerComponent {
public:
    explicit TestInstaller(InstallFunction install) : install_(std::move(install)) {}
    void InstallBindings(Container& container) override { install_(container); }

private:
    InstallFunction install_;
};

template <int N>
class Controller : public IInitializable, public ITickable, public ILateTickable, public IDisposable {
public:
    // Unlike the later calls, injection leaves no line, so a controller's first entry is
    // Construct.
    void Inject(Injector& injector) { injector.Get(journal_); }
    void Construct() { Note("Construct"); }
    void Initialize() override { Note("Initialize"); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("LateTick"); }
    void Dispose() override { Note("Dispose"); }

private:
    void Note(const char* call) { journal_->push_back("C" + std::to_string(N) + "." + call); }
    Journal* journal_ = nullptr;
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
};
class Haptics : public IHaptics {
public:
    void Inject(Injector& injector) { injector.Get(journal_); }
    void Construct() { journal_->push_back("Haptics.Construct"); }

private:
    Journal* journal_ = nullptr;
};

// Asks for the interface alone, so it works with whichever class the project binds to IHaptics.
class Buzzer : public Behaviour, public IInjectable {
public:
    void Inject(Injector& injector) override { injector.Get(haptics_); }
    IHaptics* haptics() const { return haptics_; }

private:
    IHaptics* haptics_ = nullptr;
};

// A plain object, not a component. Bound in a level context, it takes the wallet from the scene
// context above.
class Rules : public IDisposable {
public:
    void Inject(Injector& injector) {
        injector.Get(journal_);
        injector.Get(wallet_);
    }
    void Dispose() override { journal_->push_back("Rules.Dispose"); }
    Wallet* wallet() const { return wallet_; }

private:
    Journal* journal_ = nullptr;
    Wallet* wallet_ = nullptr;
};

// Takes from a level context and from the scene context above it.
class LevelDesk : public Behaviour, public IInjectable {
public:
    explicit LevelDesk(Journal* journal) : journal_(journal) {}
    void Inject(Injector& injector) override {
        // Both requests are required ones: a missing Rules ends the injection before the wallet is
        // asked for.
        injector.Get(rules_);
        injector.Get(wallet_);
    }

protected:
    void Awake() override {
        journal_->push_back(name() +
                            (rules_ && wallet_ ? ".Awake with rules and wallet" : ".Awake missing some"));
    }

private:
    Journal* journal_;
    Rules* rules_ = nullptr;
    Wallet* wallet_ = nullptr;
};

long Count(const Journal& journal, const std::string& line) {
    return std::count(journal.begin(), journal.end(), line);
}

struct ProjectContextTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    HeadlessDriver driver{engine};
    // Declared after the engine, so it is destroyed first in this fixture; the teardown test at
    // the end covers both orders.
    ProjectContext project{engine};

    ProjectContextTest() {
        // Binding the journal at project level lets objects in the scene contexts below take it as
        // well.
        project.AddInstaller([this](Container& container) { container.BindInstance(journal); });
    }

    // A scene with a wallet, an installer binding it (and `extra`), and a desk that takes it.
    int AddHotelScene(const std::string& name, InstallFunction extra = {}) {
        // The function runs when the scene loads, after this method has returned, so `extra` is
        // captured by copy. The returned index is what LoadSceneNow takes.
        return engine.sceneList().Add(name, [this, extra](Scene&) {
            GameObject* bank = engine.CreateGameObject("Bank");
            Wallet* wallet = bank->AddComponent<Wallet>();
            bank->AddComponent<TestInstaller>([wallet, extra](Container& container) {
                container.BindInstance(*wallet);
                // `extra` is empty by default and must be tested before it is called.
                if (extra) extra(container);
            });
            engine.CreateGameObject("Front Desk")->AddComponent<Desk>(&journal);
        });
    }
};

TEST_F(ProjectContextTest, SceneObjectsAndTemplateInstancesAreInjectedBeforeTheyWake) {
    // The two templates have the same content and differ in name, which is how the journal tells
    // them apart.
    Template& kiosk =
        engine.templates().Register("Kiosk", [this](GameObject& root) { root.AddComponent<Desk>(&journal); });
    Template& banner = engine.templates().Register(
        "Banner", [this](GameObject& root) { root.AddComponent<Desk>(&journal); });
    AddHotelScene("Hotel", [&](Container& container) {
        // NonLazy makes the banner while the scene's container starts, so it wakes before the
        // front desk that the scene itself created.
        container.Bind<Desk>().WithId("Banner").FromComponentInNewPrefab(banner).AsSingle().NonLazy();
        // A second way to the same object: the search finds the wallet on Bank, which the
        // installer has already bound without an id.
        container.Bind<Wallet>().WithId("Found").FromComponentInHierarchy().AsSingle();
    });

    ASSERT_TRUE(engine.LoadSceneNow(0));
    EXPECT_EQ(journal, (Journal{"Banner.Awake with wallet", "Front Desk.Awake with wallet"}));
    Container* scene = project.sceneContainer();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(&scene->Resolve<Desk>("Banner"), engine.activeScene().Find("Banner")->GetComponent<Desk>());
    EXPECT_EQ(&scene->Resolve<Wallet>("Found"), &scene->Resolve<Wallet>());

    journal.clear();
    // No installer here binds IInstantiator; the container provides it.
    IInstantiator& instantiator = scene->Resolve<IInstantiator>();
    EXPECT_NE(instantiator.InstantiateComponent<Desk>(kiosk), nullptr);
    // A plain engine call, with no container named, still has to inject the new desk from the
    // active scene's context.
    engine.Instantiate(kiosk);
    EXPECT_EQ(journal, (Journal{"Kiosk.Awake with wallet", "Kiosk.Awake with wallet"}))
        << "made through the container, or by the engine in the scene";
}

TEST_F(ProjectContextTest, MissingBindingIsLoggedWithItsRequesterAndTheSceneGoesOn) {
    // This scene has no installer, so the desk's request for a wallet fails, while the porter
    // needs just the journal from the project.
    engine.sceneList().Add("Lobby", [this](Scene&) {
        engine.CreateGameObject("Front Desk")->AddComponent<Desk>(&journal);
        engine.CreateGameObject("Door")->AddComponent<Porter>();
    });
    LogCapture log;
    ASSERT_TRUE(engine.LoadSceneNow(0));

    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Unable to resolve 'Wallet' while injecting 'Desk' on 'Front Desk'"));
    EXPECT_EQ(journal, (Journal{"Front Desk.Awake without wallet"}));
    EXPECT_EQ(engine.FindObjectOfType<Porter>()->journal(), &journal) << "the next object was still injected";
}

TEST_F(ProjectContextTest, DestroyedSceneObjectIsReportedInsteadOfHandedOut) {
    Template& kiosk =
        engine.templates().Register("Kiosk", [this](GameObject& root) { root.AddComponent<Desk>(&journal); });
    AddHotelScene("Hotel");
    ASSERT_TRUE(engine.LoadSceneNow(0));
    // The object is destroyed but its binding stays; the frame step lets the destruction finish
    // before anything asks for the wallet.
    engine.Destroy(engine.FindObjectOfType<Wallet>());
    driver.Step();

    LogCapture log;
    engine.Instantiate(kiosk);
    // The message differs from "Unable to resolve", because a binding was found and its object is
    // what is gone.
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "'Wallet' bound in context 'Hotel' no longer exists while injecting 'Desk' on 'Kiosk'"));
    EXPECT_EQ(journal.back(), "Kiosk.Awake without wallet");
    // TryResolve gives null here too, instead of a pointer to the destroyed wallet.
    EXPECT_EQ(project.sceneContainer()->TryResolve<Wallet>(), nullptr);
}

TEST_F(ProjectContextTest, RolesFollowTheFrameAndEndWithTheScene) {
    // Added beside the fixture's own installer, so this controller can take the journal that the
    // other one binds.
    project.AddInstaller([](Container& container) { container.Bind<Controller<0>>().AsSingle().NonLazy(); });
    int hotel = AddHotelScene("Hotel", [](Container& container) {
        container.Bind<Controller<1>>().AsSingle().NonLazy();
        container.Bind<Controller<2>>().AsSingle().NonLazy();
    });
    int street = engine.sceneList().Add("Street", [](Scene&) {});

    // Starts the project before a scene is loaded, which keeps C0's first lines apart from those
    // of the scene.
    project.Run();
    EXPECT_EQ(journal, (Journal{"C0.Construct", "C0.Initialize"}));

    journal.clear();
    ASSERT_TRUE(engine.LoadSceneNow(hotel));
    EXPECT_EQ(journal, (Journal{"C1.Construct", "C2.Construct", "Front Desk.Awake with wallet",
                                "C1.Initialize", "C2.Initialize"}))
        << "eager objects before the scene's objects are injected; Initialize after they woke";

    journal.clear();
    driver.Step();
    // Start comes ahead of the frame's first Tick. The project's controller runs before those of
    // the scene, which keep their binding order, and LateTick begins once each Tick is done.
    EXPECT_EQ(journal, (Journal{"Front Desk.Start", "C0.Tick", "C1.Tick", "C2.Tick", "C0.LateTick",
                                "C1.LateTick", "C2.LateTick"}));

    journal.clear();
    ASSERT_TRUE(engine.LoadSceneNow(street));
    // C0 is absent because changing scenes ends just the scene's context. The controllers go first
    // so that their Dispose can still reach the scene's objects.
    EXPECT_EQ(journal, (Journal{"C2.Dispose", "C1.Dispose", "Front Desk.OnDestroy"}))
        << "disposed in reverse, while the scene's objects still exist";

    journal.clear();
    driver.Step();
    EXPECT_EQ(journal, (Journal{"C0.Tick", "C0.LateTick"})) << "the project context lives on";
}

TEST_F(ProjectContextTest, ProjectObjectsAreSharedByEverySceneAndKept) {
    project.AddInstaller([](Container& container) {
        container.Bind<IHaptics>().To<Haptics>().AsSingle().NonLazy();
        container.Bind<Porter>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
    });
    // Both scenes get a buzzer of their own, so equal haptics pointers must come from a shared
    // object and not from a shared component.
    for (const char* name : {"A", "B"})
        engine.sceneList().Add(name,
                               [this](Scene&) { engine.CreateGameObject("Buzzer")->AddComponent<Buzzer>(); });

    // Run is not called in this test; loading a scene starts the project when nothing has done so
    // yet.
    ASSERT_TRUE(engine.LoadSceneNow(0));
    IHaptics* first = engine.FindObjectOfType<Buzzer>()->haptics();
    ASSERT_TRUE(engine.LoadSceneNow(1));
    IHaptics* second = engine.FindObjectOfType<Buzzer>()->haptics();

    EXPECT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Count(journal, "Haptics.Construct"), 1)
        << "made once, when the first scene started the project";
    Porter& porter = project.container().Resolve<Porter>();
    // The new game object is placed in the persistent scene, so it survives the switch from A to
    // B, and it is named after the component's type.
    EXPECT_EQ(&porter.gameObject().scene(), &engine.persistentScene());
    EXPECT_EQ(porter.name(), "Porter");
    EXPECT_EQ(porter.journal(), &journal);
}

TEST_F(ProjectContextTest, SubContextTakesFromItsParentAndEndsWithItsRoot) {
    // The root carries both a component that needs Rules and the installer that binds them. The
    // desk is added first, so installers have to run before any injection in the new context.
    Template& levelTemplate = engine.templates().Register("Level", [this](GameObject& root) {
        root.AddComponent<LevelDesk>(&journal);
        root.AddComponent<TestInstaller>(
            [](Container& container) { container.Bind<Rules>().AsSingle().NonLazy(); });
    });
    Template& clerk = engine.templates().Register(
        "Clerk", [this](GameObject& root) { root.AddComponent<LevelDesk>(&journal); });
    AddHotelScene("Hotel");
    ASSERT_TRUE(engine.LoadSceneNow(0));
    Container& scene = *project.sceneContainer();
    // Drops the lines of the hotel scene, so the next comparison holds just what the level writes.
    journal.clear();

    Container* level = scene.InstantiateSubContainer("Level", levelTemplate);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(journal, (Journal{"Level.Awake with rules and wallet"}));
    // The level binds no wallet, so the request goes up to the scene's context and gives the same
    // object.
    EXPECT_EQ(&level->Resolve<Wallet>(), &scene.Resolve<Wallet>());
    EXPECT_EQ(level->Resolve<Rules>().wallet(), &scene.Resolve<Wallet>());
    EXPECT_EQ(scene.TryResolve<Rules>(), nullptr) << "a parent does not see its sub-context's bindings";

    // The clerk has no installer; its place under the level's root is what selects the context it
    // is injected from.
    engine.Instantiate(clerk, &level->root()->transform());
    EXPECT_EQ(journal.back(), "Clerk.Awake with rules and wallet")
        << "objects under the level root use its context";

    // Destroying the root ends the context that came with it, and Rules is disposed exactly once.
    // The container pointer is still read afterwards, so the container must not be freed together
    // with its root.
    engine.Destroy(level->root());
    driver.Step();
    EXPECT_EQ(Count(journal, "Rules.Dispose"), 1);
    EXPECT_TRUE(level->disposed());
}

// A scene object that still uses a plain object the container made when it is destroyed.
class Counter {
public:
    int pokes = 0;
};
class Poker : public Behaviour, public IInjectable {
public:
    void Inject(Injector& injector) override { injector.Get(counter_); }

protected:
    // There is no null check, so the counter must have been injected and must still exist when the
    // scene object is destroyed, whichever side goes first.
    void OnDestroy() override { ++counter_->pokes; }

private:
    Counter* counter_ = nullptr;
};

TEST(ProjectContextTeardownTest, EngineAndProjectContextMayGoInEitherOrder) {
    for (bool engineFirst : {false, true}) {
        Journal journal;
        // Both are held by unique_ptr so that each pass can choose which one to destroy first.
        auto engine = std::make_unique<Engine>();
        auto project = std::make_unique<ProjectContext>(*engine);
        project->AddInstaller([&](Container& container) {
            container.BindInstance(journal);
            // Lazy, so the counter is made when the poker is injected, and AsSingle makes the
            // later Resolve return that same object.
            container.Bind<Counter>().AsSingle();
            container.Bind<Controller<0>>().AsSingle().NonLazy();
        });
        engine->sceneList().Add("Hotel",
                                [&](Scene&) { engine->CreateGameObject("Poker")->AddComponent<Poker>(); });
        ASSERT_TRUE(engine->LoadSceneNow(0));

        if (engineFirst) {
            engine.reset();
            // The project's container can still be asked after the engine is gone; one poke shows
            // that OnDestroy ran and reached the counter.
            EXPECT_EQ(project->container().Resolve<Counter>().pokes, 1)
                << "the scene object reached it while going";
            project.reset();
        } else {
            // In this order no container is left to ask for the counter, so the pass relies on the
            // Dispose count below.
            project.reset();
            engine.reset();
        }
        // The count must be exactly one: 0 would mean that teardown skipped the controller, and 2
        // that both sides disposed it.
        EXPECT_EQ(Count(journal, "C0.Dispose"), 1) << (engineFirst ? "engine first" : "project first");
    }
}

}  // namespace
}  // namespace engine
