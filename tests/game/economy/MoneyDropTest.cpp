/*
 * Follows a dropped bill from its appearance to its pickup. The first test lets a MoneyDropper
 * make bills from the fixture's template and watches the hop, the pace and the stop. The other two
 * instantiate the template through the container and move the worker onto the bill, then read the
 * recorded payments to see whether the pickup delay and the worker's presence were respected.
 */
#include <vector>

#include "engine/scene/Handle.h"
#include "game/economy/MoneyDropStopper.h"
#include "game/economy/MoneyDropper.h"
#include "game/economy/MoneyNodeClaimer.h"
#include "tests/game/economy/MoneyScene.h"

namespace hotel {
namespace {

// Bills of 2 that a VIP drops: each carries a 1-unit trigger and can be picked up 0.5 s after it appears.
struct MoneyDropTest : testing::MoneyScene {
    const engine::Template& dropped =
        engine.templates().Register("DroppedBill", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
            auto* node = root.AddComponent<MoneyNode>();
            node->_amount = 2.0f;
            auto* claimer = root.AddComponent<MoneyNodeClaimer>();
            claimer->_moneyNode = node;
            claimer->_pickupDelay = 0.5f;
        });

    std::vector<MoneyNode*> Bills() const { return engine.FindObjectsOfType<MoneyNode>(); }
};

TEST_F(MoneyDropTest, ADroppedBillHopsSidewaysWithinTheRangeAndLands) {
    engine::GameObject* vip = engine.CreateGameObject("Vip");
    vip->transform().SetPosition({20, 0, 0});
    auto* spawn = &engine.CreateGameObject("Spawn", &vip->transform())->transform();
    // With the VIP at x = 20 this puts the spawn point at (20, 1, 0), the base of the heights and
    // distances checked below.
    spawn->SetLocalPosition({0, 1, 0});
    auto* dropper = vip->AddComponent<MoneyDropper>();
    dropper->_moneyNodeTemplate = &dropped;
    dropper->_spawnPoint = spawn;
    // Given larger bound first; the bill must still land between 20 + 1 and 20 + 2.
    dropper->_xDeltaRange = {2.0f, 1.0f};
    dropper->_dropDelay = 1.0f;
    dropper->_duration = 0.4f;
    dropper->_heightOffset = 1.0f;
    container->Inject(*dropper);
    driver.Step();

    dropper->StartDrop();
    dropper->StartDrop();
    ASSERT_EQ(Bills().size(), 1u) << "starting twice still drops one bill at a time";
    engine::Transform& bill = Bills()[0]->transform();
    EXPECT_EQ(bill.localScale().x, 0.0f);
    // Half of the 0.4 s hop, where the height is the spawn height 1 plus the offset 1.
    driver.RunSeconds(0.2);
    EXPECT_NEAR(bill.position().y, 2.0f, 0.05f) << "the top of the hop";
    driver.RunSeconds(0.25);
    EXPECT_FLOAT_EQ(bill.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(bill.position().y, 1.0f) << "back at the spawn height";
    EXPECT_GE(bill.position().x, 21.0f);
    EXPECT_LE(bill.position().x, 22.0f);
    // 1.05 s after the start, just past the 1 s drop delay, so exactly one more bill is due.
    driver.RunSeconds(0.6);
    EXPECT_EQ(Bills().size(), 2u);

    engine::GameObject* stopper = engine.CreateGameObject("Stopper");
    stopper->transform().SetPosition({0, 0, 30});
    stopper->AddComponent<engine::BoxCollider>(engine::Vector3(2, 2, 2))->SetIsTrigger(true);
    stopper->AddComponent<MoneyDropStopper>();
    // The VIP gets its collider and body only now, so that it can set off the stopper's trigger
    // when moved into it.
    vip->AddComponent<engine::BoxCollider>();
    vip->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    vip->transform().SetPosition({0, 0, 30});
    driver.Step(3);
    EXPECT_FALSE(dropper->IsDropping()) << "the stopper ends the dropping";
    // Two full drop delays, in which a dropper still running would add bills.
    driver.RunSeconds(2.0);
    EXPECT_EQ(Bills().size(), 2u);
}

TEST_F(MoneyDropTest, ADroppedBillIsPickedUpOnlyAfterItsDelayAndOnlyOnce) {
    driver.Step();
    engine::GameObject* billObject =
        container->Instantiate(dropped, engine::Vector3(0, 0, 0), engine::Quaternion::identity());
    auto* claimer = billObject->GetComponent<MoneyNodeClaimer>();
    MoveWorker({0, 0, 0});
    // The worker stands on the bill from the start, 0.1 s short of the pickup delay. The next 0.15
    // s pass it, and the bill is paid without a new entry.
    driver.RunSeconds(0.4);
    EXPECT_TRUE(claimer->IsPlayerInside());
    EXPECT_TRUE(earned.empty()) << "too early to pick up";
    driver.RunSeconds(0.15);
    EXPECT_EQ(earned, std::vector<float>{2.0f});
    EXPECT_EQ(balance->Amount(), 2.0f);
    driver.RunSeconds(0.2);
    EXPECT_EQ(earned.size(), 1u);
}

TEST_F(MoneyDropTest, ADroppedBillIsLeftWhereAWorkerTeleportedAwayBeforeItsDelay) {
    driver.Step();
    engine::GameObject* billObject =
        container->Instantiate(dropped, engine::Vector3(0, 0, 0), engine::Quaternion::identity());
    auto* claimer = billObject->GetComponent<MoneyNodeClaimer>();
    MoveWorker({0, 0, 0});
    driver.RunSeconds(0.2);
    ASSERT_TRUE(claimer->IsPlayerInside());
    TeleportWorker({50, 0, 0});
    driver.Step();
    EXPECT_FALSE(claimer->IsPlayerInside());
    // Runs well past the 0.5 s delay: the earlier contact must not count once the worker has gone.
    driver.RunSeconds(1.0);
    EXPECT_TRUE(earned.empty());
    EXPECT_FALSE(claimer->IsClaimed());
}

}  // namespace
}  // namespace hotel
