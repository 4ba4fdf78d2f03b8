#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Handle.h"
#include "game/core/PlaceSave.h"
#include "game/core/SaveId.h"
#include "game/economy/MoneyNode.h"
#include "game/economy/MoneyStack.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawner.h"
#include "game/guests/Reception.h"
#include "game/guests/Room.h"
#include "game/places/InteractablePlace.h"
#include "tests/game/hotel/HotelSession.h"

namespace hotel {
namespace {

using testing::HotelSession;

std::shared_ptr<engine::MemorySaveBackend> PassedTutorial(std::initializer_list<const char*> bought) {
    auto device = std::make_shared<engine::MemorySaveBackend>();
    engine::SaveStore saves(device, "SaveFile.json");
    saves.Save<bool>(std::string(SaveId::IsTutorialPassed), true);
    for (const char* id : bought) saves.Save(id, PlaceSave{true, 0});
    return device;
}

// Every guest the spawner makes, in order, with what happened to it.
struct GuestLog {
    struct Entry {
        engine::Handle<Guest> guest;
        std::string place;
        bool angry = false;
        bool leaving = false;
    };
    std::vector<std::shared_ptr<Entry>> entries;

    // Guests already in the hotel come first.
    explicit GuestLog(engine::Engine& engine) {
        for (Guest* guest : engine.FindObjectsOfType<Guest>()) Follow(*guest);
        engine.FindObjectOfType<GuestSpawner>()->GuestSpawned.Add([this](Guest& guest) { Follow(guest); });
    }
    void Follow(Guest& guest) {
        {
            auto entry = std::make_shared<Entry>();
            entry->guest = &guest;
            guest.CheckedIn.Add([entry](InteractablePlace& place) { entry->place = place.Id(); });
            guest.WalkToExit.Add([entry](Guest& g) {
                entry->leaving = true;
                entry->angry = g._angryEmojiView && g._angryEmojiView->activeSelf();
            });
            entries.push_back(entry);
        }
    }
    int CheckedIn(int first) const {
        return static_cast<int>(std::count_if(entries.begin(),
                                              entries.begin() + std::min<size_t>(first, entries.size()),
                                              [](const auto& e) { return !e->place.empty(); }));
    }
    int Gone(int first) const {
        return static_cast<int>(std::count_if(entries.begin(),
                                              entries.begin() + std::min<size_t>(first, entries.size()),
                                              [](const auto& e) { return !e->guest; }));
    }
};

float PileValue(const MoneyStack& pile) {
    float total = 0;
    for (const auto& node : pile.MoneyModels())
        if (node) total += node->Amount();
    return total;
}

// From the worker's start around the desk's west end into the check-in zone behind it.
bool WalkBehindTheDesk(HotelSession& session) {
    return session.WalkTo({-3, 0, -1}) && session.WalkTo({-3, 0, 3.4f}) && session.WalkTo({0, 0, 3.4f}, 0.3f);
}

TEST(GuestScenarioTest, TenGuestsAreCheckedInByTheWorkerStayAndLeaveAndThePileGrowsByTenPrices) {
    HotelSession session(
        PassedTutorial({"RoomOnoPlaceSecondFloor1", "RoomOnoPlaceSecondFloor2", "RoomTwoPlacesSecondFloor1",
                        "RoomTwoPlacesSecondFloor2", "RoomThreePlacesSecondFloor", "Treadmill1", "Treadmill2",
                        "Treadmill3", "Treadmill4"}));
    engine::LogCapture log;
    session.Launch();
    auto* spawner = session.engine().FindObjectOfType<GuestSpawner>();
    auto* reception = session.engine().FindObjectOfType<Reception>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(reception, nullptr);
    GuestLog guests(session.engine());
    ASSERT_TRUE(WalkBehindTheDesk(session));
    const float before = PileValue(*reception->_moneyStack);

    ASSERT_TRUE(session.driver().RunUntil([&] { return guests.CheckedIn(10) == 10; }, 60 * 240))
        << guests.entries.size() << " arrived, " << guests.CheckedIn(10) << " checked in";
    session.Wait(0.6);  // the last price's bills land one after another
    ASSERT_EQ(guests.CheckedIn(100), 10) << "nobody else was checked in meanwhile";
    EXPECT_FLOAT_EQ(PileValue(*reception->_moneyStack) - before, 10 * 10.0f)
        << "ten check-in prices of 10; " << guests.CheckedIn(100) << " checked in of "
        << guests.entries.size();
    ASSERT_TRUE(session.driver().RunUntil([&] { return guests.Gone(10) == 10; }, 60 * 180))
        << guests.Gone(10) << " of the first ten have left";
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(guests.entries[i]->angry) << "guest " << i << " left content";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
}

TEST(GuestScenarioTest, AGuestNobodyChecksInLeavesAngryThroughTheExit) {
    HotelSession session(PassedTutorial({"RoomOnoPlaceSecondFloor1"}));
    session.Launch();
    GuestLog guests(session.engine());
    ASSERT_TRUE(session.driver().RunUntil([&] { return !guests.entries.empty(); }, 60 * 15));
    auto first = guests.entries[0];
    ASSERT_TRUE(session.driver().RunUntil([&] { return first->leaving; }, 60 * 60))
        << "its patience runs out";
    EXPECT_TRUE(first->angry);
    EXPECT_TRUE(first->place.empty());
    ASSERT_TRUE(session.driver().RunUntil([&] { return !first->guest; }, 60 * 30)) << "gone through the exit";
}

TEST(GuestScenarioTest, ASecondFloorGuestClimbsTheStairsStaysInItsRoomAndLeaves) {
    HotelSession session(PassedTutorial({"RoomOnoPlaceSecondFloor1"}));
    session.Launch();
    GuestLog guests(session.engine());
    Room* room = nullptr;
    for (Room* candidate : session.engine().FindObjectsOfType<Room>())
        if (candidate->gameObject().GetComponent<InteractablePlace>()->Id() == "RoomOnoPlaceSecondFloor1")
            room = candidate;
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(WalkBehindTheDesk(session));
    ASSERT_TRUE(session.driver().RunUntil(
        [&] { return !guests.entries.empty() && !guests.entries[0]->place.empty(); }, 60 * 40));
    auto first = guests.entries[0];
    EXPECT_EQ(first->place, "RoomOnoPlaceSecondFloor1");
    float highest = 0;
    ASSERT_TRUE(session.driver().RunUntil(
        [&] {
            if (first->guest) highest = std::max(highest, first->guest->transform().position().y);
            return room->CurrentGuest() == first->guest.get();
        },
        60 * 40))
        << "it reaches the room; highest " << highest;
    EXPECT_GT(first->guest->transform().position().y, 3.9f) << "the room is upstairs";
    ASSERT_TRUE(session.driver().RunUntil([&] { return first->leaving; }, 60 * 40)) << "the stay ends";
    EXPECT_FALSE(first->angry);
    ASSERT_TRUE(session.driver().RunUntil([&] { return !first->guest; }, 60 * 60))
        << "down the stairs and out";
}

}  // namespace
}  // namespace hotel
