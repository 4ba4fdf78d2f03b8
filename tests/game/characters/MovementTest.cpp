/*
 * Checks how the player and the helpers move: how input becomes motion, how upgrades and carried
 * items set the speed, and how animation and cameras follow. The player tests use the worker
 * scene, hold or release its stick and read the results from the movement component and the
 * transforms. The helper tests build their own character on a navigation area, where an agent does
 * the walking and the movement component keeps its speed, facing and animation up to date. A last
 * test drives the animator wrapper alone, without stepping the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/render/VirtualCamera.h"
#include "game/characters/MovementCamera.h"
#include "game/characters/NpcAnimator.h"
#include "game/characters/NpcMovement.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel {
namespace {

using engine::Vector3;

// Compares axis by axis within 1e-4, since rotations and divisions rarely give exact floats;
// `what` names the failing case.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

using PlayerMovementTest = testing::WorkerScene;

// An axis inside the small dead zone becomes 0, then both are divided by the larger magnitude. So
// (0.3, 0.1) gives 1 and 1/3, while (0.5, -0.5) gives (1, -1), whose length is about 1.41 because
// the result is not normalised.
TEST_F(PlayerMovementTest, AStickDeflectionGivesFullSpeedAlongItsDominantAxis) {
    struct Case {
        const char* what;
        float h, v;
        Vector3 input;
    } cases[] = {
        {"small sideways drift is dead", 0.04f, 0.9f, {0, 0, 1}},
        {"the larger axis becomes one", 0.3f, 0.1f, {1, 0, 1.0f / 3.0f}},
        {"a diagonal is longer than one", 0.5f, -0.5f, {1, 0, -1}},
        {"a tie makes both axes full", -0.6f, 0.6f, {-1, 0, 1}},
        {"within the dead zone on both axes", 0.03f, -0.02f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        HoldStick(c.h, c.v);
        ExpectNear(movement->CurrentInput(), c.input, c.what);
        // Letting go between cases makes each one start from a fresh press at the stick's base.
        ReleaseStick();
    }
}

TEST_F(PlayerMovementTest, TheKeyboardAxesStandInOnlyWhileTheStickIsIdle) {
    // Axis values are not scaled up as the stick's are: 0.5 stays 0.5 here, while the same
    // deflection of the stick below gives 1.
    script->SetAxis("Horizontal", 0.5f).SetAxis("Vertical", -0.25f);
    driver.Step(2);
    ExpectNear(movement->CurrentInput(), {0.5f, 0, -0.25f}, "the axes unchanged");
    HoldStick(0, 0.5f);
    ExpectNear(movement->CurrentInput(), {0, 0, 1}, "the stick wins");
}

TEST_F(PlayerMovementTest, IsMovingChangedFiresOnceForEachChange) {
    std::vector<bool> changes;
    movement->IsMovingChanged.Add([&](bool moving) { changes.push_back(moving); });
    // Idle frames come first, to show that standing still from the start is not reported as a
    // change.
    driver.Step(5);
    EXPECT_TRUE(changes.empty());
    HoldStick(0, 1);
    driver.Step(10);
    // The stick has been held for 12 frames by now, yet the event fired once.
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(movement->IsMoving());
    ReleaseStick();
    driver.Step(10);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(movement->IsMoving());
}

TEST_F(PlayerMovementTest, OnlyTheModelTurnsTowardsTheInput) {
    HoldStick(1, 0);
    const Vector3 facing = model->forward();
    ExpectNear(facing, {1, 0, 0}, "the model looks along the input");
    ExpectNear(worker->transform().forward(), {0, 0, 1}, "the controller does not turn");
    ReleaseStick();
    // With no input there is no direction to turn to, so the model must not snap back to its
    // default facing.
    ExpectNear(model->forward(), facing, "standing keeps the last facing");
}

TEST_F(PlayerMovementTest, MultipliersCountOncePerSenderAndValueWithinTheTolerance) {
    // The two variables serve only as sender addresses, as two stacks would.
    int stackA = 0, stackB = 0;
    movement->ApplyMultiplayer(&stackA, 0.6f);
    // 0.65 is only 0.05 from the record already held for this sender, so it is ignored and 0.6
    // stays. The product below confirms it: 0.6 * 0.6 is 0.36, where a replaced value would give
    // 0.39.
    movement->ApplyMultiplayer(&stackA, 0.65f);
    EXPECT_EQ(movement->SpeedMultipliers().size(), 1u) << "same sender, value within 0.1";
    movement->ApplyMultiplayer(&stackB, 0.6f);
    EXPECT_FLOAT_EQ(movement->SpeedMultipliersAggregated(), 0.36f) << "two senders both count";

    // A removal needs both the sender and a value within the tolerance. 0.75 and 0.3 are too far
    // from 0.6, and the null sender matches no record even though its value is exact.
    movement->RemoveMultiplayer(&stackB, 0.75f);
    movement->RemoveMultiplayer(&stackA, 0.3f);
    movement->RemoveMultiplayer(nullptr, 0.6f);
    EXPECT_EQ(movement->SpeedMultipliers().size(), 2u) << "values 0.15 away or other senders remove nothing";

    // The value need not be exact: 0.65 finds the record of 0.6, but only the one that belongs to
    // this sender.
    movement->RemoveMultiplayer(&stackA, 0.65f);
    ASSERT_EQ(movement->SpeedMultipliers().size(), 1u);
    EXPECT_EQ(movement->SpeedMultipliers()[0].Sender, &stackB) << "the other sender's record stays";
    movement->RemoveMultiplayer(&stackB, 0.65f);
    // With no records left the product is 1, so the speed is unscaled.
    EXPECT_FLOAT_EQ(movement->SpeedMultipliersAggregated(), 1.0f);
}

TEST_F(PlayerMovementTest, TheSpeedFollowsItsUpgradeOrTheFixedValue) {
    EXPECT_FLOAT_EQ(movement->Speed(), 4.0f);
    upgrades->GetModel(UpgradeIds::MovementSpeed).LevelUp();
    EXPECT_FLOAT_EQ(movement->Speed(), 5.0f) << "a level-up counts at once";
    EXPECT_EQ(movement->SpeedModel(), &upgrades->GetModel(UpgradeIds::MovementSpeed));
    // With the upgrade switched off the fixed field is used, and there is no model to return, so
    // callers of SpeedModel() must allow for null.
    movement->_speedFromUpgrade = false;
    movement->_speed = 2.5f;
    EXPECT_FLOAT_EQ(movement->Speed(), 2.5f);
    EXPECT_EQ(movement->SpeedModel(), nullptr);
}

TEST_F(PlayerMovementTest, AScriptedMoveFollowsItsCurvesIgnoresTheStickAndBlocksInteraction) {
    // The move curve runs from 0 to 1 and the speed curve from 1 to 0, so both stand at 0.5 half
    // way: 3 of the 6 units covered, and a reported input of 0.5 times the ratio of 0.5, which is
    // 0.25.
    movement->_moveAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    movement->_speedAnimationCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    // Lets the worker settle from its start slightly above the floor before the start position is
    // read.
    driver.RunSeconds(0.5);
    const Vector3 start = feet();
    const Vector3 destination = start + Vector3(0, 0, 6);

    movement->MoveWithAnimation(destination, 1.0f, false, 0.5f);
    EXPECT_FALSE(player->CanInteract());
    // Queued directly, because HoldStick() would step two more frames and move the checks below
    // past half time.
    script->Press(0, StickBase).Wait().Move(0, {StickBase.x + 100, StickBase.y});
    driver.RunSeconds(0.5);
    EXPECT_NEAR(feet().z, start.z + 3.0f, 0.15f) << "half way along the move curve";
    EXPECT_NEAR(feet().x, start.x, 1e-4f) << "the stick is ignored";
    EXPECT_NEAR(movement->CurrentInput().z, 0.25f, 0.02f) << "the speed curve times the ratio";
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(player->CanInteract());

    // Brings the total to 1.05 s, just past the end of the 1 s move, when the controller and
    // interaction must be back on.
    driver.RunSeconds(0.55);
    EXPECT_NEAR(feet().z, destination.z, 0.15f);
    EXPECT_TRUE(controller->enabled());
    EXPECT_FALSE(movement->IsInputOverridden());
    EXPECT_TRUE(player->CanInteract());
    // The stick was never released, so the worker walks sideways without any new input.
    driver.Step(5);
    EXPECT_GT(feet().x, start.x + 0.1f) << "the stick steers again";
}

TEST_F(PlayerMovementTest, DeactivatingTheWorkerDuringAScriptedMoveDoesNotLeaveItFrozen) {
    movement->_moveAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    movement->MoveWithAnimation(feet() + Vector3(0, 0, 6), 1.0f, false, 1.0f);
    // Ten frames are well short of the 1 s move, so the deactivation interrupts it while input is
    // overridden.
    driver.Step(10);
    worker->SetActive(false);
    worker->SetActive(true);
    driver.Step();
    EXPECT_FALSE(movement->IsInputOverridden());
    EXPECT_TRUE(controller->enabled());
    EXPECT_TRUE(player->CanInteract());
}

TEST_F(PlayerMovementTest, TeleportAndFacingAPoint) {
    engine::Transform& exit = engine.CreateGameObject("LiftExit")->transform();
    exit.SetPosition({10, 4, -3});
    // A yaw of 90 degrees turns forward from +z to +x, which the check on the worker's forward
    // expects.
    exit.SetRotation(engine::Quaternion::Euler(0, 90, 0));
    movement->Move(exit);
    ExpectNear(feet(), {10, 4, -3}, "moved");
    ExpectNear(worker->transform().forward(), {1, 0, 0}, "turned");
    EXPECT_TRUE(controller->enabled() && box->enabled() && body->detectCollisions());

    engine::Transform& point = engine.CreateGameObject("PayPoint")->transform();
    // Seen from the worker at (10, 4, -3) the point is 5 higher and 5 further along z; without the
    // height only +z remains.
    point.SetPosition({10, 9, 2});
    movement->Rotate(point);
    ExpectNear(model->forward(), {0, 0, 1}, "faces the point, height ignored");
}

TEST_F(PlayerMovementTest, TheMovingCameraTakesOverWhileTheWorkerWalks) {
    engine::VirtualCamera* stay = nullptr;
    engine::VirtualCamera* moving = nullptr;
    MovementCamera* cameras = nullptr;
    {
        // The inner block ends the hold before the stick is used, so the switcher's camera links
        // are set by then.
        engine::Engine::ActivationHold hold(engine);
        stay = engine.CreateGameObject("StayCamera")->AddComponent<engine::VirtualCamera>();
        moving = engine.CreateGameObject("MovingCamera")->AddComponent<engine::VirtualCamera>();
        moving->gameObject().SetActive(false);
        cameras = engine.CreateGameObject("Cameras")->AddComponent<MovementCamera>();
        cameras->_playerMovement = movement;
        cameras->_stayCamera = stay;
        cameras->_movingCamera = moving;
    }
    HoldStick(0, 1);
    EXPECT_FALSE(stay->gameObject().activeSelf());
    EXPECT_TRUE(moving->gameObject().activeSelf());
    ReleaseStick();
    EXPECT_TRUE(stay->gameObject().activeSelf());
    EXPECT_FALSE(moving->gameObject().activeSelf());

    // The standing camera is active at this moment, so it must stay active when the walk starts
    // again.
    cameras->SetEnabled(false);
    HoldStick(0, 1);
    EXPECT_TRUE(stay->gameObject().activeSelf()) << "a disabled switcher no longer listens";
}

// A helper on the navigation area, with its animator on a child rig and a stack that slows it
// while it carries. The speed comes from an upgrade of its own, not from the player's.
struct NpcMovementTest : testing::CharacterScene {
    Upgrade helperSpeed = testing::MakeUpgrade(UpgradeIds::RequestHelperSpeed, 3.0f, 1.0f, 2);
    engine::NavMeshAgent* agent = nullptr;
    NpcMovement* movement = nullptr;
    NpcAnimator* npcAnimator = nullptr;
    engine::Animator* animator = nullptr;
    Stack* stack = nullptr;
    engine::Transform* rig = nullptr;

    NpcMovementTest() {
        // The area is added before the agent exists, so the agent has ground to walk on from the
        // start.
        engine.navigation().AddFloorArea({0.0f, 0.0f, 0.0f, 20.0f, 20.0f});
        // The list names the base scene's two upgrades again beside the helper's own, so all three
        // can be looked up.
        upgrades->SetUpgrades({&speed, &hands, &helperSpeed});
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* helper = engine.CreateGameObject("Helper");
        helper->transform().SetPosition({2, 0, 2});
        agent = helper->AddComponent<engine::NavMeshAgent>();
        agent->SetAcceleration(0);
        rig = &engine.CreateGameObject("Rig", &helper->transform())->transform();
        animator = rig->gameObject().AddComponent<engine::Animator>();
        npcAnimator = helper->AddComponent<NpcAnimator>();
        npcAnimator->_animator = animator;
        npcAnimator->_walkingParam = "Walking";
        stack = MakeStack(*helper);
        movement = helper->AddComponent<NpcMovement>();
        movement->_speedSelect.Text = std::string(UpgradeIds::RequestHelperSpeed);
        movement->SetUpgradesController(upgrades);
        movement->_agent = agent;
        movement->_animator = npcAnimator;
        movement->_haveStack = true;
        movement->_stack = stack;
        movement->_rig = rig;
        // The link runs both ways: the stack applies its slowdown to the movement, and the
        // movement reads the stack to show whether items are held.
        stack->_movement = movement;
    }
};

TEST_F(NpcMovementTest, TheAgentSpeedKeepsTheCarrySlowdownThroughALevelUp) {
    driver.Step();
    EXPECT_FLOAT_EQ(agent->speed(), 3.0f);
    stack->Put(MakeItem("TowelItem", 0.2f));
    // Carrying multiplies the speed by 0.6, so 3 becomes 1.8. After the level-up the factor
    // applies to the new base of 4 and gives 2.4, and dropping everything restores the full 4.
    EXPECT_FLOAT_EQ(agent->speed(), 1.8f);
    upgrades->GetModel(UpgradeIds::RequestHelperSpeed).LevelUp();
    EXPECT_FLOAT_EQ(agent->speed(), 4.0f * 0.6f);
    stack->DropAll();
    EXPECT_FLOAT_EQ(agent->speed(), 4.0f);

    // A level gained while the helper is inactive does not reach the agent at once; the speed is
    // read again on enabling, which gives 5.
    movement->gameObject().SetActive(false);
    upgrades->GetModel(UpgradeIds::RequestHelperSpeed).LevelUp();
    EXPECT_FLOAT_EQ(agent->speed(), 4.0f) << "a disabled movement no longer listens";
    movement->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(agent->speed(), 5.0f) << "enabling sets the current speed";
}

TEST_F(NpcMovementTest, TheWalkFollowsTheVelocityUnlessForcedAndStandingTurnsToTheFacing) {
    // The facing is stored now and applied once the helper stands, so it does not disturb the walk
    // that follows.
    movement->LookAtDestination({0, 90, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 2}));
    driver.Step(3);
    EXPECT_TRUE(animator->GetBool("Walking"));
    // Pushes the rig off the agent on purpose; the next step has to put it back at the local
    // origin.
    rig->SetLocalPosition({0, 0, 0.3f});
    stack->Put(MakeItem("TowelItem", 0.2f));
    driver.Step();
    EXPECT_EQ(rig->localPosition(), Vector3::zero()) << "the rig stays on the agent";
    EXPECT_TRUE(animator->GetBool("HaveItemsInHand"));

    // The way is 6 units long and is walked mostly at the slowed 1.8, a little over three seconds,
    // well within 600 frames.
    ASSERT_TRUE(driver.RunUntil([&] { return !agent->hasPath(); }, 600));
    driver.Step();
    EXPECT_FALSE(animator->GetBool("Walking"));
    // The walk itself ran along +x, the same direction as the requested facing. Turning the helper
    // back to +z first makes the check prove a real turn.
    agent->transform().SetLocalRotation(engine::Quaternion::identity());
    driver.RunSeconds(0.3);
    ExpectNear(agent->transform().forward(), {1, 0, 0}, "turned to the requested facing");

    // The agent has no path at this point, so the walking flag can only come from the forced
    // state.
    movement->ForceWalk();
    driver.Step(3);
    EXPECT_TRUE(animator->GetBool("Walking")) << "forced while standing";
    movement->ForceStop();
    EXPECT_FALSE(animator->GetBool("Walking"));
    EXPECT_FALSE(movement->IsAnimationForced());

    movement->Freeze();
    // A frozen agent still accepts a destination but does not move; after UnFreeze() it walks
    // there without being given the destination again.
    ASSERT_TRUE(agent->SetDestination({2, 0, 8}));
    driver.Step(5);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_FALSE(animator->GetBool("Walking"));
    movement->UnFreeze();
    driver.Step(3);
    EXPECT_TRUE(animator->GetBool("Walking"));
}

// Uses a bare animator and takes no steps, so each flag has to change within the call itself.
// Walk() sets the walking flag, and SetBool() must clear it before it sets another, or the guest
// would walk and sit at once.
TEST(NpcAnimatorTest, SettingABoolClearsTheWalkFirst) {
    engine::Engine engine;
    engine::GameObject* go = engine.CreateGameObject("Guest");
    engine::Animator* animator = go->AddComponent<engine::Animator>();
    NpcAnimator* npc = go->AddComponent<NpcAnimator>();
    npc->_animator = animator;
    npc->_walkingParam = "Walking";
    npc->Walk();
    EXPECT_TRUE(animator->GetBool("Walking"));
    npc->SetBool("Sitting");
    EXPECT_FALSE(animator->GetBool("Walking"));
    EXPECT_TRUE(animator->GetBool("Sitting"));
    EXPECT_EQ(npc->Animator(), animator);
}

}  // namespace
}  // namespace hotel
