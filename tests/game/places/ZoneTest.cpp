/*
 * Checks how a zone times a character's stay and when it hands that character to its desk. The
 * fixture records the zone's progress, enter and exit events, and starts everything with the
 * helper outside. Tests then move, deactivate or restrict the helper and run the driver, comparing
 * the time until the desk hears an interaction with the time the zone's timer should need. With
 * the default interact time of 1 s, progress and seconds spent inside are the same number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/Log.h"
#include "game/core/UpgradeIds.h"
#include "game/places/InteractablePlayerZone.h"
#include "tests/game/places/ZoneScene.h"

namespace hotel {
namespace {

struct ZoneTest : testing::ZoneScene {
    InteractableCharacterZone* zone = nullptr;
    InteractableCharacter* helper = nullptr;
    std::vector<float> progress;
    int enters = 0;
    int exits = 0;

    ZoneTest() {
        zone = MakeZone({0, 0, 0});
        helper = MakeHelper("Helper");
        zone->ProgressChanged.Add([this](float p) { progress.push_back(p); });
        zone->CharacterEnter.Add([this] { ++enters; });
        zone->CharacterExit.Add([this] { ++exits; });
        // Runs the first frame while the helper is still outside, so no enter event is counted
        // before a test moves it.
        driver.Step();
    }

    // Seconds until the desk has heard `count` interactions in all.
    double SecondsUntilInteractions(int count) {
        const double start = now();
        EXPECT_TRUE(driver.RunUntil([&] { return desk->interactions >= count; }, 600));
        return now() - start;
    }
};

// The timer drains as fast as it fills: 0.5 s inside and 0.2 s outside leave 0.3, so 0.7 s remain
// after coming back. Firing sets the progress to zero.
TEST_F(ZoneTest, TimerFillsDrainsAfterLeavingAndContinuesOnQuickReentry) {
    MoveTo(*helper, {0, 0, 0});
    driver.RunSeconds(0.5);
    EXPECT_TRUE(zone->IsCharacterInside());
    EXPECT_NEAR(zone->Progress(), 0.5f, 0.05f);
    EXPECT_EQ(desk->interactions, 0);

    MoveTo(*helper, Outside);
    driver.RunSeconds(0.2);
    EXPECT_FALSE(zone->IsCharacterInside());
    EXPECT_NEAR(zone->Progress(), 0.3f, 0.05f);
    EXPECT_EQ(desk->interactions, 0);

    MoveTo(*helper, {0, 0, 0});
    EXPECT_NEAR(SecondsUntilInteractions(1), 0.7, 0.06);
    EXPECT_EQ(desk->last, helper);
    EXPECT_EQ(progress.back(), 0.0f);

    MoveTo(*helper, Outside);
    driver.RunSeconds(0.5);
    EXPECT_EQ(zone->TimeInZone(), 0.0f);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 2);
}

struct InteractCase {
    bool multiple;
    int afterTenTimes;
    int afterReentry;
};

struct ZoneInteractCountTest : ZoneTest, ::testing::WithParamInterface<InteractCase> {};

TEST_P(ZoneInteractCountTest, FiresEveryInteractTimeOrOncePerVisit) {
    zone->_multipleInteract = GetParam().multiple;
    zone->_interactTime = 0.5f;
    MoveTo(*helper, {0, 0, 0});
    // At 0.5 s per interaction the tenth comes at 5.0 s and the eleventh at 5.5 s, so 5.25 s keeps
    // clear of both.
    driver.RunSeconds(5.25);
    EXPECT_EQ(desk->interactions, GetParam().afterTenTimes);

    MoveTo(*helper, Outside);
    driver.Step(3);
    MoveTo(*helper, {0, 0, 0});
    // The repeating zone may still hold up to 0.25 s from before. It then fires once between 0.25
    // and 0.5 s, and again no sooner than 0.75 s, so 0.6 s adds exactly one in both modes.
    driver.RunSeconds(0.6);
    EXPECT_EQ(desk->interactions, GetParam().afterReentry);
}

INSTANTIATE_TEST_SUITE_P(Zone, ZoneInteractCountTest,
                         ::testing::Values(InteractCase{true, 10, 11}, InteractCase{false, 1, 2}));

// The zone keeps a single current character. A later entrant replaces the first, and when the
// first one leaves the zone counts as empty, although the second is still standing in it.
TEST_F(ZoneTest, ServesTheLastEntrantAndEmptiesWhenEitherLeaves) {
    InteractableCharacter* second = MakeHelper("Second");
    // The half-unit boxes cover z from 0.25 to 0.75 and from -0.75 to -0.25, so both fit inside
    // the zone without touching.
    MoveTo(*helper, {0, 0, 0.5f});
    driver.Step(3);
    MoveTo(*second, {0, 0, -0.5f});
    driver.Step(3);
    EXPECT_EQ(zone->InteractableCharacter(), second);
    SecondsUntilInteractions(1);
    EXPECT_EQ(desk->last, second);

    MoveTo(*helper, Outside);
    driver.Step(3);
    EXPECT_FALSE(zone->IsCharacterInside());
    EXPECT_EQ(zone->InteractableCharacter(), nullptr);
    driver.RunSeconds(2);
    EXPECT_EQ(desk->interactions, 1);
}

// A character bound for another zone counts as inside but does not fill the timer. When it may not
// interact, or when the desk refuses, the timer freezes where it stands instead of draining as it
// does after an exit.
TEST_F(ZoneTest, CharacterSentElsewhereOrBusyNeverFillsTheTimer) {
    InteractableCharacterZone* elsewhere = MakeZone({10, 0, 0});
    helper->SetZoneDestination(elsewhere);
    MoveTo(*helper, {0, 0, 0});
    driver.RunSeconds(3);
    EXPECT_TRUE(zone->IsCharacterInside());
    EXPECT_EQ(zone->TimeInZone(), 0.0f);
    EXPECT_EQ(desk->interactions, 0);

    helper->SetZoneDestination(zone);
    driver.RunSeconds(0.5);
    helper->DisableInteract();
    const float frozen = zone->Progress();
    driver.RunSeconds(2);
    EXPECT_NEAR(frozen, 0.5f, 0.05f);
    // Compared exactly, since a frozen timer must not drift in either direction.
    EXPECT_EQ(zone->Progress(), frozen);

    desk->allow = false;
    helper->EnableInteract();
    driver.RunSeconds(2);
    EXPECT_EQ(zone->Progress(), frozen);
    desk->allow = true;
    // The half second gathered before the freeze still counts, so 0.5 s is enough.
    EXPECT_NEAR(SecondsUntilInteractions(1), 0.5, 0.06);
}

TEST_F(ZoneTest, DisableInsideDropsProgressAndForgetsTheCharacter) {
    zone->_multipleInteract = false;
    MoveTo(*helper, {0, 0, 0});
    SecondsUntilInteractions(1);
    // After its one interaction a once-per-visit zone leaves the timer at zero, even with the
    // character still inside.
    driver.RunSeconds(0.4);
    EXPECT_EQ(zone->TimeInZone(), 0.0f);
    // Switching to repeating for 0.5 s is a way to gather progress after the first interaction, so
    // that Disable has something to drop.
    zone->_multipleInteract = true;
    driver.RunSeconds(0.5);
    zone->_multipleInteract = false;
    ASSERT_GT(zone->Progress(), 0.4f);

    zone->Disable();
    EXPECT_EQ(progress.back(), 0.0f);
    EXPECT_EQ(zone->InteractableCharacter(), nullptr);
    EXPECT_FALSE(zone->IsCharacterInside());
    EXPECT_FALSE(zone->gameObject().activeSelf());
    driver.RunSeconds(1);
    EXPECT_EQ(desk->interactions, 1);

    // A fresh visit after Enable, although the helper never left: a once-per-visit zone serves it again.
    zone->Enable();
    // A full second is needed because Disable discarded the old progress, and the helper counts as
    // entering a second time.
    EXPECT_NEAR(SecondsUntilInteractions(2), 1.0, 0.06);
    EXPECT_EQ(enters, 2);
}

// After the call the timer stays idle for the rest of the visit. Leaving lifts the hold, and the
// new visit begins from zero.
TEST_F(ZoneTest, WaitNextInteractHoldsUntilTheCharacterLeaves) {
    MoveTo(*helper, {0, 0, 0});
    SecondsUntilInteractions(1);
    zone->WaitNextInteract();
    driver.RunSeconds(3);
    EXPECT_EQ(desk->interactions, 1);

    MoveTo(*helper, Outside);
    driver.Step(3);
    MoveTo(*helper, {0, 0, 0});
    EXPECT_NEAR(SecondsUntilInteractions(2), 1.0, 0.06);
}

// Deactivating the helper raises one exit, and the 0.5 s on the timer then drains away.
// Reactivating it on the same spot raises a second enter.
TEST_F(ZoneTest, CharacterDeactivatedInsideCountsAsGoneAndEntersAfreshWhenBack) {
    MoveTo(*helper, {0, 0, 0});
    driver.RunSeconds(0.5);
    helper->gameObject().SetActive(false);
    driver.Step();
    EXPECT_FALSE(zone->IsCharacterInside());
    EXPECT_EQ(exits, 1);
    driver.RunSeconds(1);
    EXPECT_EQ(zone->TimeInZone(), 0.0f);

    helper->gameObject().SetActive(true);
    driver.Step(3);
    EXPECT_TRUE(zone->IsCharacterInside());
    EXPECT_EQ(enters, 2);
}

TEST_F(ZoneTest, CharacterTeleportedAwayLeavesOnceAndInteractsNoMore) {
    MoveTo(*helper, {0, 0, 0});
    driver.RunSeconds(0.5);
    auto* collider = helper->GetComponent<engine::BoxCollider>();
    // The collider is off during the move and on again before the next step, so the jump falls
    // within a single frame. The zone must still raise exactly one exit.
    collider->SetEnabled(false);
    MoveTo(*helper, Outside);
    collider->SetEnabled(true);
    driver.Step();
    EXPECT_FALSE(zone->IsCharacterInside());
    EXPECT_EQ(exits, 1);
    driver.RunSeconds(1.5);
    EXPECT_EQ(desk->interactions, 0);
    EXPECT_EQ(zone->TimeInZone(), 0.0f);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(ZoneTest, CharacterWithTwoCollidersEntersAndLeavesOnce) {
    helper->gameObject().AddComponent<engine::BoxCollider>(engine::Vector3(0.5f, 0.5f, 0.5f),
                                                           engine::Vector3(1.5f, 0, 0));
    // The second box sits 1.5 to the right of the first, and the zone covers x from -1 to 1. At 0
    // just the first box is inside, at -0.75 both are, and at -1.5 just the second is. One box
    // leaving must not end the visit while the other remains.
    for (float x : {0.0f, -0.75f, -1.5f}) {
        MoveTo(*helper, {x, 0, 0});
        driver.Step(3);
        EXPECT_TRUE(zone->IsCharacterInside());
    }
    MoveTo(*helper, Outside);
    driver.Step(3);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

// The interact time comes from the upgrade: 2.0 at first, then 2.0 - 1.0 = 1.0 after one level.
// The 0.5 s already on the timer is kept, so 0.5 s remain.
TEST_F(ZoneTest, InteractTimeFollowsItsUpgradeAtOnce) {
    Upgrade wait = testing::MakeUpgrade(UpgradeIds::TestUpgradeId, 2.0f, -1.0f, 1);
    upgrades->SetUpgrades({&speed, &hands, &wait});
    zone->_valueFromUpgrade = true;
    zone->_upgradeSelect.Text = std::string(UpgradeIds::TestUpgradeId);
    MoveTo(*helper, {0, 0, 0});
    EXPECT_NEAR(SecondsUntilInteractions(1), 2.0, 0.06);
    driver.RunSeconds(0.5);
    upgrades->LevelUp(&wait);
    EXPECT_NEAR(SecondsUntilInteractions(2), 0.5, 0.06);
}

TEST_F(ZoneTest, MissingInteractableIsReportedAndNeverInteracts) {
    engine::LogCapture log;
    // The fixture's own zone is switched off because it has a working desk and would interact from
    // the same spot.
    zone->gameObject().SetActive(false);
    InteractableCharacterZone* wrong = MakeZone({0, 0, 0});
    // The helper is a character and not an Interactable, which leads to the error naming it. The
    // player zone below has no object set and gives the other error.
    wrong->_interactableObject = &helper->gameObject();
    InteractablePlayerZone* playerZone =
        engine.CreateGameObject("Reception")->AddComponent<InteractablePlayerZone>();
    driver.Step();
    MoveTo(*helper, {0, 0, 0});
    driver.RunSeconds(2);
    EXPECT_EQ(desk->interactions, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no Interactable on 'Helper'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no interactable object"));
    EXPECT_EQ(playerZone->Target(), nullptr);
}

}  // namespace
}  // namespace hotel
