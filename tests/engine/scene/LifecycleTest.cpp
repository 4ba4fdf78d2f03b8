/*
 * Steps a headless engine frame by frame and checks the order and number of lifecycle calls.
 * Recorder components append each call to a shared journal, and tests compare the whole journal or
 * the positions of entries in it. Many tests step once and clear the journal first, so that Awake,
 * OnEnable and Start are out of the way before the behaviour of interest. Further behaviours
 * throw, switch others off or create objects during destruction, to show that the loop and the
 * teardown cope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

// Records every lifecycle call as "name.Call" into a shared journal.
class Recorder : public Behaviour {
public:
    // Keeps the pointer without owning the journal, so the journal has to outlive the component,
    // including its OnDestroy.
    explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
    void Note(const char* call) { journal_->push_back(name() + "." + call); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    std::vector<std::string>* journal_;
};

// Gives the first position of an entry, or -1 when it is absent. As -1 is below each real index, a
// less-than check alone can pass for a call that never happened.
int IndexOf(const std::vector<std::string>& journal, const std::string& entry) {
    for (size_t i = 0; i < journal.size(); ++i)
        if (journal[i] == entry) return static_cast<int>(i);
    return -1;
}

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    // Declared after the engine it refers to, so it is destroyed first.
    HeadlessDriver driver{engine};

    // Passing no parent makes a root object.
    GameObject* Make(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = engine.CreateGameObject(name, parent);
        go->AddComponent<Recorder>(&journal);
        return go;
    }
};

TEST_F(LifecycleTest, SceneObjectsAllAwakeAndEnabledBeforeAnyStarts) {
    engine.sceneList().Add("Level", [&](Scene&) {
        GameObject* a = Make("A");
        Make("B", &a->transform());
        Make("C");
    });
    ASSERT_TRUE(engine.LoadSceneNow(0));
    // Three objects with Awake and OnEnable each make six entries.
    EXPECT_EQ(journal.size(), 6u) << "nothing starts during the load";
    driver.Step();
    // The latest OnEnable is compared with the earliest Start, which covers each pairing of A, B
    // and C at once.
    int lastEnable = std::max(
        {IndexOf(journal, "A.OnEnable"), IndexOf(journal, "B.OnEnable"), IndexOf(journal, "C.OnEnable")});
    int firstStart =
        std::min({IndexOf(journal, "A.Start"), IndexOf(journal, "B.Start"), IndexOf(journal, "C.Start")});
    // The minimum is -1 if even one Start is missing, so this also proves that the three of them
    // ran.
    ASSERT_GE(firstStart, 0);
    EXPECT_LT(lastEnable, firstStart);
    EXPECT_LT(IndexOf(journal, "A.Awake"), IndexOf(journal, "A.OnEnable"));
    EXPECT_LT(IndexOf(journal, "C.Start"), IndexOf(journal, "A.Update"))
        << "every Start precedes the first Update";
}

TEST_F(LifecycleTest, SetActiveCascadesToChildrenAndAwakeRunsOnce) {
    GameObject* parent = Make("P");
    GameObject* child = Make("K", &parent->transform());
    driver.Step();
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"P.OnDisable", "K.OnDisable"}));
    // Switching the parent off changes the child's effective state but not its own flag, which is
    // why the child comes back with the parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    journal.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"P.OnEnable", "K.OnEnable"}));
    driver.Step();
    // The journal was cleared before the parent was switched on again, so a second Start would
    // show up here.
    EXPECT_EQ(IndexOf(journal, "P.Start"), -1) << "Start runs once";
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* go = engine.CreateGameObject("Late");
    // Switched off before the component is added, so the Recorder joins an inactive object and
    // even its Awake has to wait.
    go->SetActive(false);
    go->AddComponent<Recorder>(&journal);
    driver.Step(3);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    driver.Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Late.Awake", "Late.OnEnable", "Late.Start", "Late.Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakensButNeitherEnablesNorUpdates) {
    GameObject* go = nullptr;
    {
        // Holds activation until the scope ends, so that SetEnabled(false) takes effect before the
        // object wakes. Otherwise an OnEnable could slip in between the two calls.
        Engine::ActivationHold hold(engine);
        go = engine.CreateGameObject("Off");
        go->AddComponent<Recorder>(&journal)->SetEnabled(false);
    }
    driver.Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Off.Awake"}));
    go->GetComponent<Recorder>()->SetEnabled(true);
    driver.Step();
    // The late enabling adds OnEnable, Start and Update, but no second Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"Off.Awake", "Off.OnEnable", "Off.Start", "Off.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesEmpty) {
    GameObject* parent = Make("P");
    GameObject* child = Make("K", &parent->transform());
    Handle<GameObject> parentHandle(parent);
    // Watches a component of the child, to show that destroying the parent empties handles further
    // down the tree too.
    Handle<Recorder> childRecorder(child->GetComponent<Recorder>());
    driver.Step();
    journal.clear();
    engine.Destroy(parent);
    EXPECT_TRUE(parentHandle) << "still there until the frame ends";
    driver.Step();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childRecorder);
    // Objects marked for destruction still get their Update in that frame. Then the whole tree is
    // disabled, parent first, before the first OnDestroy runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.Update", "K.Update", "P.OnDisable", "K.OnDisable",
                                                 "P.OnDestroy", "K.OnDestroy"}));
    EXPECT_EQ(engine.activeScene().rootCount(), 0);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    Handle<GameObject> go(Make("Timed"));
    engine.Destroy(go.get(), 0.5f);
    // Game time reaches 0.45 of the 0.5 seconds. The two seconds at time scale 0 add nothing, and
    // the final 0.1 brings it to 0.55, past the delay.
    driver.RunSeconds(0.45);
    EXPECT_TRUE(go);
    engine.time().SetTimeScale(0.0f);
    driver.RunSeconds(2.0);
    EXPECT_TRUE(go) << "a paused game does not run delayed destroys";
    engine.time().SetTimeScale(1.0f);
    driver.RunSeconds(0.1);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = Make("Host");
    driver.Step();
    engine.Destroy(go->GetComponent<Recorder>());
    driver.Step();
    // The object itself is still valid and can be asked; just its component is gone.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_GE(IndexOf(journal, "Host.OnDestroy"), 0);
}

TEST_F(LifecycleTest, ObjectsKeptAcrossSceneLoads) {
    engine.sceneList().Add("One", [&](Scene&) {
        // Called while the scene is being built, so Keeper has already left the scene before the
        // next load clears it.
        engine.DontDestroyOnLoad(*Make("Keeper"));
        Make("Local");
    });
    engine.sceneList().Add("Two", [](Scene&) {});
    engine.LoadSceneNow(0);
    driver.Step();
    // Unlike LoadSceneNow, the result of this call is checked after a step, in which the change of
    // scene takes place.
    engine.LoadScene(1);
    driver.Step();
    EXPECT_EQ(engine.activeScene().name(), "Two");
    EXPECT_GE(IndexOf(journal, "Local.OnDestroy"), 0);
    EXPECT_EQ(IndexOf(journal, "Keeper.OnDestroy"), -1);
    EXPECT_NE(engine.persistentScene().Find("Keeper"), nullptr);
}

class Thrower : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counted before throwing, so the test can tell that the call was made.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedWithTheObjectAndTheLoopGoesOn) {
    LogCapture log;
    auto* thrower = engine.CreateGameObject("Faulty")->AddComponent<Thrower>();
    Make("Healthy");
    driver.Step(3);
    // Three updates in three steps show that a throwing behaviour is neither disabled nor skipped
    // afterwards, and the object created after it keeps updating as well.
    EXPECT_EQ(thrower->updates, 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Healthy.Update"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update on 'Faulty' failed: boom"));
}

TEST_F(LifecycleTest, ThrowingSceneBuilderKeepsWhatWasBuilt) {
    LogCapture log;
    engine.sceneList().Add("Broken", [&](Scene&) {
        Make("Before");
        throw std::runtime_error("missing asset");
    });
    // The load counts as done even though the builder threw. Before was made ahead of the
    // exception, so it stays and runs.
    EXPECT_TRUE(engine.LoadSceneNow(0));
    driver.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Broken' failed to build: missing asset"));
    EXPECT_GE(IndexOf(journal, "Before.Update"), 0);
}

// Classes that override only some of the per-frame calls, to mix in the pass lists.
class LateOnly : public Behaviour {
public:
    explicit LateOnly(std::vector<std::string>* journal) : journal_(journal) {}

protected:
    void LateUpdate() override { journal_->push_back(name() + ".LateUpdate"); }
    void FixedUpdate() override { journal_->push_back(name() + ".FixedUpdate"); }

private:
    std::vector<std::string>* journal_;
};
class Quiet : public Behaviour {};
// Inherits its Update from Recorder without overriding it again.
class QuietRecorder : public Recorder {
public:
    using Recorder::Recorder;
};
// Switches another behaviour off (or on) from its Update.
class Switcher : public Behaviour {
public:
    // Not owned. While it is null, Update does nothing, so the object can sit in the pass list
    // without any effect.
    Behaviour* target = nullptr;
    bool enable = false;

protected:
    void Update() override {
        if (target) target->SetEnabled(enable);
    }
};

TEST_F(LifecycleTest, EachPassCallsTheBehavioursThatOverrideItInEnableOrder) {
    Make("A");
    engine.CreateGameObject("Q")->AddComponent<Quiet>();
    engine.CreateGameObject("L")->AddComponent<LateOnly>(&journal);
    engine.CreateGameObject("R")->AddComponent<QuietRecorder>(&journal);
    auto* switcher = engine.CreateGameObject("S")->AddComponent<Switcher>();
    GameObject* b = Make("B");
    // The first step uses up the Start calls, so the frame recorded next holds per-frame calls
    // alone.
    driver.Step();
    journal.clear();
    driver.Step();
    const std::vector<std::string> frame = {"A.Update", "R.Update", "B.Update", "L.LateUpdate"};
    // Leaves out FixedUpdate entries, so the comparisons do not depend on how many fixed steps
    // fall into a frame.
    auto withoutFixed = [&] {
        std::vector<std::string> seen;
        for (const std::string& entry : journal)
            if (entry.find("FixedUpdate") == std::string::npos) seen.push_back(entry);
        return seen;
    };
    EXPECT_EQ(withoutFixed(), frame);
    EXPECT_GE(IndexOf(journal, "L.FixedUpdate"), 0) << "a class overriding two passes is in both lists";

    // Switched off during the pass by an earlier behaviour: not called in that pass; back on, it keeps its
    // start and runs after those enabled before it.
    switcher->target = b->GetComponent<Recorder>();
    journal.clear();
    driver.Step();
    // S was enabled before B, so its Update runs first and B.OnDisable stands where B.Update would
    // have been.
    EXPECT_EQ(withoutFixed(),
              (std::vector<std::string>{"A.Update", "R.Update", "B.OnDisable", "L.LateUpdate"}));
    // Cleared first, because the switcher would otherwise turn B off again in the next frame.
    switcher->target = nullptr;
    b->GetComponent<Recorder>()->SetEnabled(true);
    Make("C");
    // Also drops the OnEnable of B and the wake-up calls of C, which happened outside the step.
    journal.clear();
    driver.Step();
    // C has a Start because it is new, while B, which started long ago, has none.
    EXPECT_EQ(withoutFixed(), (std::vector<std::string>{"C.Start", "A.Update", "R.Update", "B.Update",
                                                        "C.Update", "L.LateUpdate"}));

    // Objects of a class already seen not to override a pass, made later, run the passes they override.
    engine.CreateGameObject("L2")->AddComponent<LateOnly>(&journal);
    engine.CreateGameObject("Q2")->AddComponent<Quiet>();
    Make("D");
    driver.Step();
    journal.clear();
    driver.Step();
    EXPECT_EQ(withoutFixed(), (std::vector<std::string>{"A.Update", "R.Update", "B.Update", "C.Update",
                                                        "D.Update", "L.LateUpdate", "L2.LateUpdate"}));
}

TEST_F(LifecycleTest, FindComponentsInParentsAndChildren) {
    GameObject* root = Make("Root");
    GameObject* mid = engine.CreateGameObject("Mid", &root->transform());
    GameObject* leaf = Make("Leaf", &mid->transform());
    // Leaf is now inactive through its parent, although its own flag is still set.
    mid->SetActive(false);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(true), leaf->GetComponent<Recorder>());
    // The search begins at the object itself. Leaf is passed over as inactive and Mid has no
    // Recorder, so Root answers.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), root->GetComponent<Recorder>())
        << "components of inactive objects are skipped unless asked for";
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    // Root and Leaf carry a Recorder and Mid does not, hence two with inactive objects and one
    // without.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // Looking up by path goes through the inactive Mid.
    EXPECT_EQ(engine.activeScene().Find("Root/Mid/Leaf"), leaf);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Makes a new object from its last callback, as a careless component might.
class Spawner : public Behaviour {
public:
    // Chooses where the new object goes: under the object being destroyed, or at the root of the
    // scene.
    bool underParent = false;

protected:
    void OnDestroy() override {
        Transform* parent = underParent ? &transform() : nullptr;
        // The new object carries a Spawner too, so destroying it makes yet another one. Unloading
        // a scene by destroying until nothing is left would never end, and the engine has to break
        // the chain.
        engine().CreateGameObject("Late", parent)->AddComponent<Spawner>();
    }
};

TEST(LifecycleTeardownTest, ObjectsMadeWhileTheirSceneOrParentGoesAwayAreHandled) {
    // Declared before the engine, so it is still capturing while the engine is torn down.
    LogCapture log;
    Engine engine;
    HeadlessDriver driver(engine);
    engine.sceneList().Add("A", [&](Scene&) { engine.CreateGameObject("Root")->AddComponent<Spawner>(); });
    engine.sceneList().Add("B", [](Scene&) {});
    engine.LoadSceneNow(0);
    driver.Step();
    engine.LoadSceneNow(1);
    driver.Step();
    // No root is left over in scene B, so the objects spawned during the unload of A did not leak
    // into it.
    EXPECT_EQ(engine.activeScene().rootCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "keeps making objects while it unloads"));

    auto* parent = engine.CreateGameObject("Parent")->AddComponent<Spawner>();
    // Set on this instance alone; the object it spawns keeps the default and would create its own
    // successor at the root.
    parent->underParent = true;
    engine.Destroy(&parent->gameObject());
    driver.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "which is being destroyed; it is made a root object instead"));
    // The refused parent does not cost the object its life: it can be found by name in the active
    // scene and has no parent.
    GameObject* late = engine.activeScene().Find("Late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->transform().parent(), nullptr);
}

}  // namespace
}  // namespace engine
