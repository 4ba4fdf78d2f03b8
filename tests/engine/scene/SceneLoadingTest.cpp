/*
 * Exercises scene loading and template instancing through an Engine that a HeadlessDriver steps
 * frame by frame. A load is requested by name or index, frames are stepped, and the active scene,
 * the load handle and the captured log are then checked. The template tests register a build
 * function and instantiate it, with Price recording whether the activation hook reached it before
 * its Awake. The last test uses an Engine of its own, so it runs without the fixture's async
 * setting.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

class Price : public Behaviour {
public:
    int amount = 0;
    bool injected = false;
    // Copied from injected inside Awake, so an injection that arrives later cannot turn it true.
    // This is what proves the order of hook and wake.
    bool sawInjectionInAwake = false;

protected:
    void Awake() override { sawInjectionInAwake = injected; }
};

struct SceneLoadingTest : ::testing::Test {
    // Config() is static because it runs while the fixture is still being constructed. The driver
    // takes a reference to the engine, so it must stay declared after it.
    Engine engine{Config()};
    static EngineConfig Config() {
        EngineConfig config;
        config.asyncLoadFrames = 10;
        return config;
    }
    HeadlessDriver driver{engine};
};

TEST_F(SceneLoadingTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    engine.sceneList().Add("Boot", [](Scene&) {});
    engine.sceneList().Add("Hotel", [this](Scene&) { engine.CreateGameObject("Desk"); });
    engine.LoadSceneNow(0);
    auto load = engine.LoadSceneAsync("Hotel");
    load->SetAllowSceneActivation(false);
    float last = 0.0f;
    // Forty steps are well past the 10 configured load frames, so what still holds the load at 0.9
    // is the activation flag.
    for (int i = 0; i < 40; ++i) {
        driver.Step();
        EXPECT_GE(load->progress(), last);
        last = load->progress();
    }
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine.activeScene().name(), "Boot");
    int completions = 0;
    // Subscribed while the load is held back, so the handler has to fire during the step that
    // follows SetAllowSceneActivation(true).
    load->completed.Add([&](AsyncOperation& op) {
        ++completions;
        EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    });
    load->SetAllowSceneActivation(true);
    driver.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.activeScene().name(), "Hotel");
    // Indices follow the order of Add: Boot is 0 and Hotel is 1.
    EXPECT_EQ(engine.activeScene().buildIndex(), 1);
    EXPECT_NE(engine.activeScene().Find("Desk"), nullptr);
}

TEST_F(SceneLoadingTest, UnknownScenesAreLoggedAndLeaveTheCurrentOne) {
    LogCapture log;
    engine.sceneList().Add("Only", [](Scene&) {});
    engine.LoadSceneNow(0);
    auto load = engine.LoadSceneAsync("Nowhere");
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    // With one scene in the list, index 5 is out of range. The unknown name above logs one error
    // and this call the second.
    engine.LoadScene(5);
    driver.Step();
    EXPECT_EQ(engine.activeScene().name(), "Only");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SceneLoadingTest, TemplateInstancesAreInjectedBeforeTheyWake) {
    engine.SetActivationHook([](Scene&, const std::vector<GameObject*>& roots, bool) {
        for (GameObject* root : roots)
            for (Price* p : root->GetComponentsInChildren<Price>(true)) p->injected = true;
    });
    Template& bill = engine.templates().Register("Bill", [this](GameObject& root) {
        // Price sits on the root and on a child, so the hook must search the whole tree for both
        // flags to be set.
        root.AddComponent<Price>()->amount = 5;
        engine.CreateGameObject("Child", &root.transform())->AddComponent<Price>();
    });
    GameObject* instance = engine.Instantiate(bill, Vector3(1, 2, 3), Quaternion::identity());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().position(), Vector3(1, 2, 3));
    for (Price* p : instance->GetComponentsInChildren<Price>()) {
        EXPECT_TRUE(p->sawInjectionInAwake);
        EXPECT_TRUE(p->awake());
    }
}

TEST_F(SceneLoadingTest, PrototypeIsReadableAndNeverWakes) {
    int builds = 0;
    Template& bill = engine.templates().Register("Bill", [&](GameObject& root) {
        ++builds;
        root.AddComponent<Price>()->amount = 10;
    });
    // This first read builds the prototype, and the repeated read below must reuse it, which keeps
    // builds at 1.
    const Price* price = bill.GetComponent<Price>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->amount, 10);
    EXPECT_FALSE(price->awake());
    EXPECT_FALSE(bill.prototype()->activeInHierarchy());
    bill.GetComponent<Price>();
    EXPECT_EQ(builds, 1) << "the prototype is built once";
    // Gives Start two frames in which it would run if the prototype were treated as a live object.
    driver.Step(2);
    EXPECT_FALSE(price->started());
    EXPECT_EQ(engine.FindObjectOfType<Price>(), nullptr) << "prototypes are not in any scene the game sees";
}

TEST_F(SceneLoadingTest, FailingOrMissingTemplatesReturnNullAndLog) {
    LogCapture log;
    Template& broken = engine.templates().Register("Broken", [this](GameObject& root) {
        // The part is attached before the throw, so there is a partial tree to clean up when the
        // build function fails.
        engine.CreateGameObject("Part", &root.transform());
        throw std::runtime_error("no mesh");
    });
    EXPECT_EQ(engine.Instantiate(broken), nullptr);
    EXPECT_EQ(engine.Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template 'Broken' failed to build: no mesh"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template 'Missing' is not registered"));
    EXPECT_EQ(engine.activeScene().objectCount(), 0) << "the half-built tree is discarded";
    // A frame must still run normally after both failures.
    driver.Step();
}

TEST(SceneLoading, AnInstanceMadeAfterLoadingAnEmptySceneIsNotTakenForTheSceneLoad) {
    Engine engine;
    // Add returns the scene's index, which LoadSceneNow takes below.
    const int empty = engine.sceneList().Add("Empty", [](Scene&) {});
    engine.templates().Register("Coin", [](GameObject& root) { root.AddComponent<Price>(); });
    std::vector<bool> sceneLoads;
    engine.SetActivationHook(
        [&](Scene&, const std::vector<GameObject*>&, bool sceneLoad) { sceneLoads.push_back(sceneLoad); });
    ASSERT_TRUE(engine.LoadSceneNow(empty));
    ASSERT_NE(engine.Instantiate("Coin"), nullptr);
    // Exactly one entry is expected: loading a scene without objects does not call the hook, and
    // the instance reports false.
    EXPECT_EQ(sceneLoads, std::vector<bool>{false});
}

}  // namespace
}  // namespace engine
