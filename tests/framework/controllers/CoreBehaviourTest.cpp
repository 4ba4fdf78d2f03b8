/*
 * Tests of the behaviour base classes and the model base class, run on a real engine that a
 * headless driver steps by hand. Small subclasses override the protected hooks and record their
 * arguments, so a test can read when a hook ran and with what value. Components live on engine
 * objects: the raw pointer to one is usable only while its object exists, so the test of
 * destruction watches a handle instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "framework/controllers/CoreBehaviour.h"
#include "framework/controllers/CoreModel.h"
#include "framework/controllers/TinyBehaviourUpdate.h"

namespace {

using OrvexCore::Game::Behaviours::CoreBehaviour;
using OrvexCore::Game::Behaviours::TinyBehaviourUpdate;
using OrvexCore::Game::Behaviours::UpdateMethod;

class Validated : public CoreBehaviour {
public:
    std::vector<bool> validations;

protected:
    void ValidateInternal(bool animate) override { validations.push_back(animate); }
};

class Stepper : public TinyBehaviourUpdate {
public:
    std::vector<float> steps;

protected:
    // Records the step it is given, so the number of entries is the number of updates and the last
    // entry shows the time scale applied.
    void UpdateSelf(float dt) override { steps.push_back(dt); }
};

struct EngineFixture : ::testing::Test {
    engine::Engine engine;
    // Each step is 0.02 s. The driver refers to the engine and is therefore declared after it.
    engine::HeadlessDriver driver{engine, 0.02};
};

using CoreBehaviourTest = EngineFixture;

TEST_F(CoreBehaviourTest, DestroyingTwiceDestroysOnceAfterTheDelay) {
    auto* behaviour = engine.CreateGameObject("Thing")->AddComponent<Validated>();
    // The handle turns false once the object is gone, whereas the behaviour pointer would dangle.
    engine::Handle<engine::GameObject> object(&behaviour->gameObject());
    int destroyed = 0;
    behaviour->onDestroy().On([&] { ++destroyed; });

    behaviour->Destroy(1.0f);
    // The first call marks the behaviour destroyed at once, although its object lives on for the
    // delay; this second call must not cause a second signal.
    behaviour->Destroy(1.0f);
    EXPECT_TRUE(behaviour->isDestroyed());
    // 0.9 s is short of the 1 s delay; the 0.2 s that follow bring the total to 1.1 s, past it.
    driver.RunSeconds(0.9);
    EXPECT_TRUE(object);
    driver.RunSeconds(0.2);

    EXPECT_FALSE(object);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CoreBehaviourTest, DestroyedByTheEngineItIsMarkedAndSignals) {
    auto* behaviour = engine.CreateGameObject("Thing")->AddComponent<Validated>();
    bool heard = false;
    // The flag is read inside the handler, which proves that it is set before the signal goes out
    // and while the behaviour can still be used.
    behaviour->onDestroy().On([&] { heard = behaviour->isDestroyed(); });
    engine.Destroy(&behaviour->gameObject());
    driver.Step();
    EXPECT_TRUE(heard);
}

TEST_F(CoreBehaviourTest, ValidateForwardsTheAnimationFlag) {
    auto* behaviour = engine.CreateGameObject("Thing")->AddComponent<Validated>();
    behaviour->Validate();
    behaviour->Validate(true);
    // The call without an argument passes false.
    EXPECT_EQ(behaviour->validations, (std::vector<bool>{false, true}));
}

using TinyBehaviourUpdateTest = EngineFixture;

TEST_F(TinyBehaviourUpdateTest, UpdatesOnlyInItsPhaseWithThatPhasesStep) {
    // Half speed separates scaled from real steps: a 0.02 s frame gives 0.01 to the scaled stepper
    // and 0.02 to the independent one.
    engine.time().SetTimeScale(0.5f);
    auto make = [&](UpdateMethod method, bool independent) {
        auto* s = engine.CreateGameObject("Stepper")->AddComponent<Stepper>();
        s->SetUpdateMethod(method);
        s->SetIndependentUpdate(independent);
        return s;
    };
    Stepper* frame = make(UpdateMethod::EveryFrame, false);
    Stepper* frameReal = make(UpdateMethod::EveryFrame, true);
    Stepper* after = make(UpdateMethod::AfterFrame, false);
    Stepper* physics = make(UpdateMethod::EveryPhysicsStep, false);
    Stepper* physicsReal = make(UpdateMethod::EveryPhysicsStep, true);
    Stepper* none = make(UpdateMethod::None, false);

    driver.Step(10);

    // Fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(frame->steps.empty());
    EXPECT_FLOAT_EQ(frame->steps.back(), 0.01f);
    EXPECT_FLOAT_EQ(frameReal->steps.back(), 0.02f);
    EXPECT_EQ(after->steps.size(), frame->steps.size());
    EXPECT_FLOAT_EQ(after->steps.back(), 0.01f);
    ASSERT_FALSE(physics->steps.empty());
    EXPECT_FLOAT_EQ(physics->steps.back(), engine.time().fixedDeltaTime());
    // An independent physics update undoes the time scale: dividing by 0.5 doubles the fixed step.
    EXPECT_FLOAT_EQ(physicsReal->steps.back(), engine.time().fixedDeltaTime() / 0.5f);
    EXPECT_TRUE(none->steps.empty());
}

TEST(CoreModelTest, DispatchesItsChangeCodes) {
    OrvexCore::Game::Models::CoreModel model;
    std::vector<unsigned> codes;
    model.onChange.On([&](unsigned code) { codes.push_back(code); });
    model.DispatchChange();
    model.DispatchChange(7u);
    // A dispatch without an argument sends code 0.
    EXPECT_EQ(codes, (std::vector<unsigned>{0u, 7u}));
}

}  // namespace
