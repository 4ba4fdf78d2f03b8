/*
 * Checks how a character takes, hands over and drops items, and how timed blocks on its
 * interaction overlap. The character's hand list has to agree with the stack beneath it, whichever
 * of the two a change starts from. Blocks are counted, and the tests advance the driver's time to
 * see when interaction comes back.
 */
#include <gtest/gtest.h>

#include "game/characters/InteractableCharacter.h"
#include "game/core/ItemsId.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel {
namespace {

// A helper-like character that counts the items it handed over.
class CountingCharacter : public InteractableCharacter {
public:
    int used = 0;

protected:
    // Runs for a successful handover only, so `used` stays at 0 when a request is refused.
    void OnUseItem() override { ++used; }
};

struct InteractableCharacterTest : testing::CharacterScene {
    CountingCharacter* character = nullptr;
    Stack* stack = nullptr;
    engine::Transform* request = nullptr;
    // Only the addresses are used, as the identities of two different senders; the values mean
    // nothing.
    int blockerA = 0, blockerB = 0;

    InteractableCharacterTest() {
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* go = engine.CreateGameObject("Helper");
        stack = MakeStack(*go);
        character = go->AddComponent<CountingCharacter>();
        character->_stack = stack;
        character->_handCapacity.Text = std::string(UpgradeIds::HandCapacity);
        character->SetUpgradesController(upgrades);
        request = &engine.CreateGameObject("Request")->transform();
    }

    // Each call makes a new object, so two towels share an id but are different items.
    Item* Towel() { return MakeItem(std::string(ItemsId::Towel), 0.2f); }
    Item* Water() { return MakeItem(std::string(ItemsId::Water), 0.3f); }
};

TEST_F(InteractableCharacterTest, CapacityIsTheUpgradeValueTruncatedAndFullHandsRefuse) {
    EXPECT_EQ(character->Capacity(), 3) << "3.9 carries three";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(character->TryToGiveItem(Towel())) << i;
    Item* extra = Water();
    EXPECT_FALSE(character->CanTakeItem());
    EXPECT_FALSE(character->TryToGiveItem(extra));
    EXPECT_EQ(stack->ItemsCount(), 3);
    EXPECT_EQ(character->ItemsInHands().size(), 3u);
    EXPECT_EQ(extra->transform().parent(), nullptr) << "the refused item stays where it was";

    // The value goes from 3.9 to 4.9, which truncates to 4 and leaves room for the item refused
    // above.
    upgrades->GetModel(UpgradeIds::HandCapacity).LevelUp();
    EXPECT_EQ(character->Capacity(), 4);
    EXPECT_TRUE(character->TryToGiveItem(extra));
}

TEST_F(InteractableCharacterTest, HandingOverTakesTheMatchingItemAndTheHandListFollowsEveryChange) {
    Item* towel = Towel();
    Item* water = Water();
    character->TryToGiveItem(towel);
    character->TryToGiveItem(water);
    EXPECT_TRUE(character->CanUseItem(towel));

    // Coffee was never put in the hands, so the refusal must leave both the count of uses and the
    // list untouched.
    Item* coffee = MakeItem(std::string(ItemsId::Coffee), 0.2f);
    EXPECT_FALSE(character->CanUseItem(coffee));
    EXPECT_FALSE(character->TryUseItem(coffee, *request));
    EXPECT_EQ(character->used, 0);
    EXPECT_EQ(character->ItemsInHands().size(), 2u);

    EXPECT_TRUE(character->TryUseItem(towel, *request));
    EXPECT_EQ(character->used, 1);
    ASSERT_EQ(character->ItemsInHands().size(), 1u);
    EXPECT_EQ(character->ItemsInHands()[0].get(), water);

    // The new towel lies on top of the water, so dropping one item straight from the stack takes
    // the towel and leaves the water.
    character->TryToGiveItem(Towel());
    stack->DropItems(1);
    ASSERT_EQ(character->ItemsInHands().size(), 1u) << "a trim of the stack itself empties the hands too";
    EXPECT_EQ(character->ItemsInHands()[0].get(), water);

    character->DropItems();
    EXPECT_TRUE(character->ItemsInHands().empty());
    EXPECT_EQ(stack->ItemsCount(), 0);
}

TEST_F(InteractableCharacterTest, OverlappingBlocksEndWithTheLastOne) {
    driver.Step();
    EXPECT_TRUE(character->CanInteract()) << "on from waking";
    character->DisableInteractForSeconds(&blockerA, 1.0f);
    driver.RunSeconds(0.5);
    // The first block runs from 0 to 1 s and the second from 0.5 to 3.5 s. The checks fall at
    // about 1.5 s, 3.4 s and 3.6 s, so the last two sit on either side of the second block's end.
    character->DisableInteractForSeconds(&blockerB, 3.0f);
    driver.RunSeconds(1.0);
    EXPECT_FALSE(character->CanInteract()) << "the 1 s block ended, the 3 s one holds";
    EXPECT_EQ(character->InteractDisablersCount(), 1);
    driver.RunSeconds(1.9);
    EXPECT_FALSE(character->CanInteract());
    driver.RunSeconds(0.2);
    EXPECT_TRUE(character->CanInteract());
    EXPECT_EQ(character->InteractDisablersCount(), 0);
}

TEST_F(InteractableCharacterTest, EnablingDuringABlockHoldsAfterTheBlockEnds) {
    character->DisableInteractForSeconds(&blockerA, 1.0f);
    character->DisableInteractForSeconds(&blockerA, 1.0f);
    EXPECT_EQ(character->InteractDisablersCount(), 2) << "the same sender twice counts twice";
    // Switching on wins over both pending blocks at once, and their running out later must not
    // change the state again.
    character->EnableInteract();
    EXPECT_TRUE(character->CanInteract());
    driver.RunSeconds(1.2);
    EXPECT_TRUE(character->CanInteract());

    // This form has no duration, so letting time pass does not lift it.
    character->DisableInteract();
    driver.RunSeconds(1.0);
    EXPECT_FALSE(character->CanInteract()) << "switched off until switched on";
}

TEST_F(InteractableCharacterTest, ABlockCutShortByDeactivationDoesNotBlockForGood) {
    character->DisableInteractForSeconds(&blockerA, 3.0f);
    // One frame lets the 3 s block get under way, so the deactivation falls in the middle of it.
    driver.Step();
    character->gameObject().SetActive(false);
    character->gameObject().SetActive(true);
    EXPECT_TRUE(character->CanInteract());
    EXPECT_EQ(character->InteractDisablersCount(), 0);
}

}  // namespace
}  // namespace hotel
