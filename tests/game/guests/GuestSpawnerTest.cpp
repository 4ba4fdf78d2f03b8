/*
 * Checks when the spawner makes guests, which kind it makes, what a new guest is given, how bad
 * templates are handled and how leaving guests are removed. The fixture listens to the spawner's
 * signal and notes game time and object name for each arrival. Timed tests start the routine and
 * compare that record with the schedule, while others spawn guests directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "tests/game/guests/GuestScene.h"

namespace hotel {
namespace {

struct GuestSpawnerTest : testing::GuestScene {
    struct Arrival {
        double at;
        std::string kind;
    };
    std::vector<Arrival> arrivals;

    GuestSpawnerTest() {
        // A template with its own name replaces the plain one, because the arrival record tells
        // the kinds apart by object name.
        spawner->_uniqueGuests = {&RegisterGuest("UniqueGuest")};
        spawner->GuestSpawned.Add([this](Guest& guest) {
            arrivals.push_back({engine.time().time(), guest.gameObject().name()});
        });
    }
};

// Guests come at 0, 10 and so on to 120 s, which makes 13 within 125 s. A unique one is due after
// 55 s and takes the next slot, 60 s, as number 6. The period then counts from that arrival: 60 +
// 55 = 115, so the next is number 12 at 120 s. Counted from 55 it would have been number 11.
TEST_F(GuestSpawnerTest, GuestsComeEveryArrivalDelayAndAUniqueOneOncePerPeriod) {
    spawner->_uniqueGuestSpawnTime = 55.0f;
    spawner->StartSpawn();
    ASSERT_EQ(arrivals.size(), 1u) << "the first guest comes the moment spawning starts";
    driver.RunSeconds(125.0);

    ASSERT_EQ(arrivals.size(), 13u);
    EXPECT_EQ(spawner->TotalSpawnedGuests(), 13);
    for (size_t i = 0; i < arrivals.size(); ++i) {
        EXPECT_NEAR(arrivals[i].at - arrivals[0].at, 10.0 * static_cast<double>(i), 0.05) << i;
        const bool unique = i == 6 || i == 12;
        EXPECT_EQ(arrivals[i].kind, unique ? "UniqueGuest" : "Guest")
            << "guest " << i << " at " << arrivals[i].at;
    }
}

TEST_F(GuestSpawnerTest, ABoughtArrivalUpgradeShortensTheNextWait) {
    spawner->StartSpawn();
    driver.RunSeconds(1.0);
    upgrades->LevelUp(&arrival);
    // This brings play to 9.5 s. Had the upgrade cut the current wait to 9 s, the second guest
    // would be here already; it comes at 10, and the third at 19, before the last check at 19.5.
    driver.RunSeconds(8.5);
    EXPECT_EQ(arrivals.size(), 1u) << "the wait under way keeps its length";
    driver.RunSeconds(1.0);
    ASSERT_EQ(arrivals.size(), 2u);
    driver.RunSeconds(9.0);
    EXPECT_EQ(arrivals.size(), 3u) << "then guests come every 9 s";
}

TEST_F(GuestSpawnerTest, GuestsAreMadeUnderTheSpawnerAndInjected) {
    Guest* guest = Spawn();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->transform().parent(), &spawner->transform());
    EXPECT_EQ(guest->Reception, reception);
    // Checked before any frame runs, so the destination has to be set during the spawn itself.
    EXPECT_EQ(Destination(guest), queue->GetQueuePoint(0)) << "a new guest heads for the first free position";
    driver.Step();
    EXPECT_FALSE(Angry(guest)) << "the angry face is hidden when the guest starts";
}

TEST_F(GuestSpawnerTest, BadTemplatesAreNamedAndSpawningGoesOn) {
    engine::LogCapture log;
    spawner->_guestTemplates = {&engine.templates().Register("Suitcase", [](engine::GameObject&) {}),
                                nullptr};
    spawner->_uniqueGuests.clear();
    // A period of zero makes a unique guest due straight away, while the list to take it from is
    // empty.
    spawner->_uniqueGuestSpawnTime = 0.0f;
    spawner->StartSpawn();
    driver.RunSeconds(45.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Suitcase' makes no guest"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no unique guests"));
    EXPECT_EQ(spawner->TotalSpawnedGuests(), 0);
    EXPECT_TRUE(Guests().empty());

    spawner->_guestTemplates = {guestTemplate};
    // Play goes from 45 to 55 s, which holds a single slot, at 50 s, and hence a single guest.
    driver.RunSeconds(10.0);
    EXPECT_EQ(spawner->TotalSpawnedGuests(), 1) << "the routine kept running past the bad entries";
}

TEST_F(GuestSpawnerTest, AGuestSentOutIsRemovedAtTheSpawnerAndOthersPassItUnharmed) {
    Guest* stays = Spawn();
    // Keeps this guest in the queue however long the other one takes to walk out.
    stays->MakeEndlessPatience();
    driver.RunSeconds(0.5);
    Guest* leaves = Spawn();
    ASSERT_TRUE(WalkUntil([&] { return Arrived(stays) && Arrived(leaves); }));
    // The guest is destroyed during the walk, which would leave the plain pointer dangling; the
    // handle turns false instead.
    engine::Handle<Guest> gone(leaves);
    // The exit lies 3 m behind the spawner, so the way there from the desk leads through the
    // spawner's trigger. Both guests were also made inside that trigger and passed out of it
    // without being removed.
    leaves->MoveExit();
    ASSERT_TRUE(WalkUntil([&] { return !gone; }, 10.0)) << "destroyed on entering the spawner's trigger";
    EXPECT_EQ(Guests().size(), 1u);
}

}  // namespace
}  // namespace hotel
