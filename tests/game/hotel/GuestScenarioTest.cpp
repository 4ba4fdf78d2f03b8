/*
 * Plays whole stretches of the hotel in a launched session: guests arrive, are checked in or give
 * up, stay and leave, while the worker walks, climbs and rides. Each test prepares saved progress,
 * launches the session, and then waits for a condition with an upper limit instead of stepping
 * exact times. GuestLog listens to the spawner and to every guest, so that a test can still ask
 * what happened to guests that no longer exist. It has to be created after Launch, because it
 * looks up the spawner in the running engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/render/Camera.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Messages.h"
#include "game/core/PlaceSave.h"
#include "game/core/SaveId.h"
#include "game/economy/MoneyNode.h"
#include "game/economy/MoneyStack.h"
#include "game/economy/RequestHelper.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawner.h"
#include "game/guests/Reception.h"
#include "game/guests/Room.h"
#include "game/guests/VipGuest.h"
#include "game/places/Elevator.h"
#include "game/places/ElevatorBuyPopup.h"
#include "game/places/ElevatorLiftButton.h"
#include "game/places/ElevatorLiftPopup.h"
#include "game/places/InteractablePlace.h"
#include "game/ui/MessagePopup.h"
#include "tests/game/hotel/HotelSession.h"

namespace hotel {
namespace {

using testing::EarlierProgress;
using testing::HotelSession;
using testing::PileValue;
using testing::WalkBehindTheDesk;

// Every guest the spawner makes, in order, with what happened to it.
struct GuestLog {
    struct Entry {
        // Turns empty once the guest object is gone, which is how the tests notice that it has
        // left the hotel.
        engine::Handle<Guest> guest;
        // Stays empty until the guest is checked in, so an empty text also means "never given a
        // place".
        std::string place;
        // Taken once, at the moment the guest starts for the exit; it doesn't follow the face
        // before or after that.
        bool angry = false;
        bool leaving = false;
    };
    // Shared with the listeners on each guest, so an entry keeps its address when the vector grows
    // and lives on after the guest is gone.
    std::vector<std::shared_ptr<Entry>> entries;

    // Guests already in the hotel come first.
    explicit GuestLog(engine::Engine& engine) {
        for (Guest* guest : engine.FindObjectsOfType<Guest>()) Follow(*guest);
        // The listener holds `this` and is not removed again, so the log must not be moved, and
        // the session must not spawn guests after the log has been destroyed.
        engine.FindObjectOfType<GuestSpawner>()->GuestSpawned.Add([this](Guest& guest) { Follow(guest); });
    }
    void Follow(Guest& guest) {
        {
            auto entry = std::make_shared<Entry>();
            entry->guest = &guest;
            guest.CheckedIn.Add([entry](InteractablePlace& place) { entry->place = place.Id(); });
            guest.WalkToExit.Add([entry](Guest& g) {
                entry->leaving = true;
                // Read here because by the time a test looks, the guest and its face may no longer
                // exist. A guest without an angry view counts as content.
                entry->angry = g._angryEmojiView && g._angryEmojiView->activeSelf();
            });
            entries.push_back(entry);
        }
    }
    // Looks at the first `first` arrivals, or at all of them if fewer have come: with 4 entries
    // CheckedIn(10) looks at 4, and with 12 entries CheckedIn(100) looks at 12.
    int CheckedIn(int first) const {
        return static_cast<int>(std::count_if(entries.begin(),
                                              entries.begin() + std::min<size_t>(first, entries.size()),
                                              [](const auto& e) { return !e->place.empty(); }));
    }
    // Counts guests that have arrived and disappeared again. Guests yet to come don't count, so
    // Gone(10) reaches 10 only after ten arrivals have all left.
    int Gone(int first) const {
        return static_cast<int>(std::count_if(entries.begin(),
                                              entries.begin() + std::min<size_t>(first, entries.size()),
                                              [](const auto& e) { return !e->guest; }));
    }
};

TEST(GuestScenarioTest, TenGuestsAreCheckedInByTheWorkerStayAndLeaveAndThePileGrowsByTenPrices) {
    HotelSession session(
        EarlierProgress({"RoomOnoPlaceSecondFloor1", "RoomOnoPlaceSecondFloor2", "RoomTwoPlacesSecondFloor1",
                         "RoomTwoPlacesSecondFloor2", "RoomThreePlacesSecondFloor", "Treadmill1",
                         "Treadmill2", "Treadmill3", "Treadmill4"}));
    // Starts before Launch, so errors logged while the hotel loads also count in the check at the
    // end.
    engine::LogCapture log;
    session.Launch();
    auto* spawner = session.engine().FindObjectOfType<GuestSpawner>();
    auto* reception = session.engine().FindObjectOfType<Reception>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(reception, nullptr);
    GuestLog guests(session.engine());
    ASSERT_TRUE(WalkBehindTheDesk(session));
    // Measured before the wait, so that money already lying in the pile drops out of the
    // difference.
    const float before = PileValue(*reception->_moneyStack);

    ASSERT_TRUE(session.driver().RunUntil([&] { return guests.CheckedIn(10) == 10; }, 60 * 240))
        << guests.entries.size() << " arrived, " << guests.CheckedIn(10) << " checked in";
    session.Wait(0.6);  // the last price's bills land one after another
    // An eleventh check-in during the wait would add a price of its own and spoil the sum below,
    // so the whole log is counted here, not just the first ten.
    ASSERT_EQ(guests.CheckedIn(100), 10) << "nobody else was checked in meanwhile";
    EXPECT_FLOAT_EQ(PileValue(*reception->_moneyStack) - before, 10 * 10.0f)
        << "ten check-in prices of 10; " << guests.CheckedIn(100) << " checked in of "
        << guests.entries.size();
    // Follows the first ten arrivals only; later guests may still be in the hotel.
    ASSERT_TRUE(session.driver().RunUntil([&] { return guests.Gone(10) == 10; }, 60 * 180))
        << guests.Gone(10) << " of the first ten have left";
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(guests.entries[i]->angry) << "guest " << i << " left content";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
}

// The worker is never sent to the desk, so the guest's patience is left to run out.
TEST(GuestScenarioTest, AGuestNobodyChecksInLeavesAngryThroughTheExit) {
    HotelSession session(EarlierProgress({"RoomOnoPlaceSecondFloor1"}));
    session.Launch();
    GuestLog guests(session.engine());
    ASSERT_TRUE(session.driver().RunUntil([&] { return !guests.entries.empty(); }, 60 * 15));
    // A copy of the shared pointer, which stays with this guest however many more arrive.
    auto first = guests.entries[0];
    ASSERT_TRUE(session.driver().RunUntil([&] { return first->leaving; }, 60 * 60))
        << "its patience runs out";
    EXPECT_TRUE(first->angry);
    EXPECT_TRUE(first->place.empty());
    ASSERT_TRUE(session.driver().RunUntil([&] { return !first->guest; }, 60 * 30)) << "gone through the exit";
}

TEST(GuestScenarioTest, ASecondFloorGuestClimbsTheStairsStaysInItsRoomAndLeaves) {
    HotelSession session(EarlierProgress({"RoomOnoPlaceSecondFloor1"}));
    session.Launch();
    GuestLog guests(session.engine());
    Room* room = nullptr;
    // The id belongs to the InteractablePlace on the same object, so the room has to be found
    // through it.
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
            // Notes the greatest height on the way for the failure message, which then tells
            // whether the guest got stuck below or on the stairs.
            if (first->guest) highest = std::max(highest, first->guest->transform().position().y);
            return room->CurrentGuest() == first->guest.get();
        },
        60 * 40))
        << "it reaches the room; highest " << highest;
    EXPECT_GT(first->guest->transform().position().y, 3.9f) << "the room is upstairs";
    ASSERT_TRUE(session.driver().RunUntil([&] { return first->leaving; }, 60 * 40)) << "the stay ends";
    // Still valid after the guest has moved on, since the entry took it down when the guest set
    // off.
    EXPECT_FALSE(first->angry);
    ASSERT_TRUE(session.driver().RunUntil([&] { return !first->guest; }, 60 * 60))
        << "down the stairs and out";
}

TEST(GuestScenarioTest, WithNoFreePlaceTheDeskSaysSoAtEachTryAndTheGuestLeavesAngry) {
    HotelSession session(EarlierProgress({}));
    session.Launch();
    GuestLog guests(session.engine());
    auto* messages = session.engine().FindObjectOfType<MessagePopup>();
    ASSERT_TRUE(WalkBehindTheDesk(session));
    auto* reception = session.engine().FindObjectOfType<Reception>();
    ASSERT_TRUE(session.driver().RunUntil([&] { return reception->GuestToCheckIn() != nullptr; }, 60 * 20));
    // Counts how often the message appears, not how many frames it is visible: hidden, shown,
    // shown, hidden, shown makes 2. The wait ends on the second appearance, so the text checked
    // below is on screen at that moment.
    int shown = 0;
    bool wasShown = false;
    ASSERT_TRUE(session.driver().RunUntil(
        [&] {
            const bool now = messages->_model->activeSelf();
            if (now && !wasShown) ++shown;
            wasShown = now;
            return shown == 2;
        },
        60 * 10))
        << "the message comes back while the worker keeps trying";
    EXPECT_EQ(messages->_messageText->text(), std::string(Messages::NoAvailablePlaces));
    EXPECT_FALSE(guests.entries[0]->leaving) << "its patience rests while the worker tries";
    // Takes the worker away from the desk. With nobody trying to check the guest in, its patience
    // runs on and it leaves.
    ASSERT_TRUE(session.WalkTo({-3, 0, 3.4f}));
    ASSERT_TRUE(session.driver().RunUntil([&] { return guests.entries[0]->leaving; }, 60 * 30));
    EXPECT_TRUE(guests.entries[0]->angry);
    EXPECT_TRUE(guests.entries[0]->place.empty());
}

// The shipped assets with the hotel data changed by `edit`, in a folder of their own.
std::string AssetsWith(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / ("assets_" + name);
    // Clears what an earlier run left behind, since a recursive copy without an overwrite option
    // fails on files that already exist. The folder depends on `name` alone, so each caller needs
    // a name of its own.
    fs::remove_all(folder);
    fs::copy(fs::path(HOTEL_SOURCE_DIR) / "assets", folder, fs::copy_options::recursive);
    // The temporary stream is closed at the end of this statement, before the same file is opened
    // for writing below. Only the copy is changed; the assets in the source tree stay as they are.
    nlohmann::json data = nlohmann::json::parse(std::ifstream(folder / "Hotel" / "Hotel.json"));
    edit(data);
    std::ofstream(folder / "Hotel" / "Hotel.json") << data.dump(2);
    return folder.string();
}

TEST(GuestScenarioTest, BadPlaceEntriesAreLoggedByNameAndTheRestOfTheHotelTakesGuests) {
    const std::string assets = AssetsWith("bad_places", [](nlohmann::json& data) {
        // Gives each entry a different fault, so every message expected below can be traced to one
        // change: a position off the floors, an unknown requirement, a missing door and an unknown
        // kind.
        for (nlohmann::json& place : data["places"]) {
            const std::string id = place["id"];
            if (id == "Treadmill1") place["at"] = {40, 0, -12.5};
            if (id == "Treadmill2") place["requires"] = "Sauna";
            if (id == "RoomOnoPlaceSecondFloor2") place.erase("door");
            if (id == "Gym1") place["kind"] = "Jacuzzi";
        }
        // Copies a whole existing entry and changes nothing but its id, so the id is the reason
        // for skipping it.
        nlohmann::json stranger = data["places"][3];
        stranger["id"] = "RoomOnoPlaceFifthFloor1";
        data["places"].push_back(stranger);
    });
    // Treadmill1 and the room without a door are bought as well, so their faults are met by the
    // guests and not only by the loader.
    HotelSession session(
        EarlierProgress({"Treadmill1", "RoomOnoPlaceSecondFloor2", "RoomOnoPlaceSecondFloor1"}), assets);
    engine::LogCapture log;
    session.Launch();
    for (const char* message :
         {"Hotel data: place \"RoomOnoPlaceFifthFloor1\" is not a place of the hotel; skipped",
          "Hotel data: place \"Treadmill1\" stands off the hotel's floors; no guest is sent there",
          "Hotel data: place \"Treadmill2\" requires \"Sauna\", which is not a place",
          "Hotel data: room \"RoomOnoPlaceSecondFloor2\" has no door",
          "Hotel data: place \"Gym1\" is of an unknown kind \"Jacuzzi\"; skipped"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << message;

    GuestLog guests(session.engine());
    ASSERT_TRUE(WalkBehindTheDesk(session));
    // Two of the first three arrivals are enough. The checks below expect the first two in the two
    // rooms, which also shows that neither was sent to the bought Treadmill1 off the floors.
    ASSERT_TRUE(session.driver().RunUntil([&] { return guests.CheckedIn(3) >= 2; }, 60 * 40));
    EXPECT_EQ(guests.entries[0]->place, "RoomOnoPlaceSecondFloor1");
    EXPECT_EQ(guests.entries[1]->place, "RoomOnoPlaceSecondFloor2")
        << "the room without a door still takes guests";
}

TEST(GuestScenarioTest, TheWorkerClimbsTheStairsToTheSecondFloorAndComesBackDown) {
    HotelSession session(EarlierProgress({}));
    session.Launch();
    // Goes round by way points to the foot of the stairs; the message tells where the worker stood
    // if one of the legs fails.
    for (engine::Vector3 to :
         {engine::Vector3(7, 0, 0), engine::Vector3(7, 0, 13.3f), engine::Vector3(10.7f, 0, 13.3f)})
        ASSERT_TRUE(session.WalkTo(to)) << "stuck at " << session.feet().x << ", " << session.feet().z;
    engine::Camera* camera = engine::Camera::Main(session.engine());
    EXPECT_FLOAT_EQ(camera->cutAwayHeight(), 3.5f) << "the storeys above the ground floor are cut away";
    // From z 13.3 towards smaller z for 3 s. Ending below 6 means more than 7.3 m covered, so the
    // worker got past the steps and did not stop on them.
    session.Walk({0, 0, -1}, 3.0);
    EXPECT_GT(session.feet().y, 3.9f) << "up the steps";
    EXPECT_LT(session.feet().z, 6.0f);
    // The cut moves up by 4, from 3.5 to 7.5, once the worker is on the second floor, and has to
    // return to 3.5 after the way down.
    EXPECT_FLOAT_EQ(camera->cutAwayHeight(), 7.5f) << "the second floor is in view now";
    session.Walk({0, 0, 1}, 3.0);
    EXPECT_LT(session.feet().y, 0.2f) << "and down again";
    session.Wait(0.1);
    EXPECT_FLOAT_EQ(camera->cutAwayHeight(), 3.5f);
}

TEST(GuestScenarioTest, TheUniqueGuestIsAVipWhoDropsBillsOnItsWayToItsRoom) {
    HotelSession session(
        EarlierProgress({"RoomOnoPlaceSecondFloor1", "RoomOnoPlaceSecondFloor2", "RoomTwoPlacesSecondFloor1",
                         "RoomTwoPlacesSecondFloor2", "RoomThreePlacesSecondFloor", "CleaningToolsStorage"}));
    session.Launch();
    // Vacated rooms wait for their cleaning; a cleaner on duty keeps them coming free for the VIP.
    for (RequestHelper* cleaner : session.engine().FindObjectsOfType<RequestHelper>()) {
        // Far longer than the test runs, and set before Employ so that it is in place when the
        // employment starts.
        cleaner->_duration = 1e6f;
        cleaner->Employ();
    }
    GuestLog guests(session.engine());
    ASSERT_TRUE(WalkBehindTheDesk(session));
    // Searches again at each call, because the VIP may arrive at any time. The handle is tested
    // first, since the log also keeps entries of guests that are gone.
    auto vip = [&]() -> std::shared_ptr<GuestLog::Entry> {
        for (auto& entry : guests.entries)
            if (entry->guest && entry->guest->GetComponent<VipGuest>()) return entry;
        return nullptr;
    };
    ASSERT_TRUE(session.driver().RunUntil([&] { return vip() != nullptr; }, 60 * 120)) << "one comes in time";
    // Held from here on, so the rest of the test follows one guest even if another VIP turns up.
    auto entry = vip();
    // A bill is loose if it has no parent or its parent is not a MoneyStack; bills lying in a
    // pile, such as the one at the desk, are left out.
    auto looseBills = [&] {
        int loose = 0;
        for (MoneyNode* node : session.engine().FindObjectsOfType<MoneyNode>())
            if (!node->transform().parent() ||
                !node->transform().parent()->gameObject().GetComponent<MoneyStack>())
                ++loose;
        return loose;
    };
    // Counted before the VIP is checked in, so bills that were already loose don't pass for its
    // own.
    const int before = looseBills();
    ASSERT_TRUE(session.driver().RunUntil([&] { return !entry->place.empty(); }, 60 * 120));
    // The place is noted at check-in, so these 3 s fall on the guest's walk to its room.
    session.Wait(3);
    EXPECT_GT(looseBills(), before) << "bills on the floor behind it";
}

// Gives the point on the screen that a test taps to press an element. The cast is to a reference,
// so an element without a RectTransform throws instead of yielding a wrong point.
engine::Vector2 Centre(const engine::Component& ui) {
    return dynamic_cast<const engine::RectTransform&>(ui.gameObject().transform()).screenRect().center();
}

TEST(GuestScenarioTest, TheWorkerRentsTheElevatorAndRidesItToTheSecondFloor) {
    auto device = EarlierProgress({"Kitchen", "Floor1", "Floor2"});
    // Written to the same device before the session is made from it, so the game starts with 100,
    // enough for the rental of 60, and 40 is left.
    engine::SaveStore(device, "SaveFile.json").Save<float>(std::string(SaveId::Balance), 100.0f);
    HotelSession session(device);
    session.Launch();
    auto* rental = session.engine().FindObjectOfType<ElevatorBuyPopup>();
    auto* lift = session.engine().FindObjectOfType<ElevatorLiftPopup>();
    ASSERT_NE(rental, nullptr);
    ASSERT_TRUE(session.WalkTo({6.5f, 0, 2.2f}) && session.WalkTo({8.6f, 0, 2.2f}, 0.3f));
    ASSERT_TRUE(session.driver().RunUntil([&] { return rental->_objectToShow->activeSelf(); }, 120))
        << "the zone in front of the doors opens the rental popup";
    session.Tap(Centre(*rental->_buyButton));
    EXPECT_FLOAT_EQ(session.balance(), 40.0f) << "a rental of 60";
    ASSERT_TRUE(lift->_objectToShow->activeSelf()) << "the floor list follows";
    // Asserted before the buttons are indexed below. They are in floor order from the ground up,
    // so index 1 is the second floor and index 2 the third.
    ASSERT_EQ(lift->_elevatorLiftButtons.size(), 5u);
    EXPECT_FALSE(lift->_elevatorLiftButtons[2]->Button()->interactable()) << "the third floor is not bought";
    session.Tap(Centre(*lift->_elevatorLiftButtons[1]->Button()));
    ASSERT_TRUE(session.driver().RunUntil([&] { return session.feet().y > 3.9f; }, 60 * 5))
        << "up to the second floor";
    // Leaves time for the ride to finish before the popup and the walking are checked.
    session.Wait(2.0);
    EXPECT_FALSE(lift->_objectToShow->activeSelf());
    // Getting more than 1 ahead in half a second shows that the worker can be steered again after
    // the ride; the height check after it makes sure it has not dropped back down.
    EXPECT_GT(session.Walk({0, 0, 1}, 0.5), 1.0f) << "it walks on on the second floor";
    EXPECT_GT(session.feet().y, 3.9f);
}

}  // namespace
}  // namespace hotel
