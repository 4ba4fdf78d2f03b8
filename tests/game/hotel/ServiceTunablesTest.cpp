/*
 * Checks the hotel's service data at two depths. The first two tests load it into a bare
 * ServiceTunables and judge the returned bool, the fields and the captured log. The last one
 * writes an altered copy into a temporary asset folder and launches a whole session on it,
 * expecting reports in the log and a hotel that still works. In each test the LogCapture is
 * created before the load, because it has to be listening while the errors are raised.
 */
#include "game/hotel/ServiceTunables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/events/Log.h"
#include "engine/save/SaveTestFolder.h"
#include "game/core/ItemsId.h"
#include "game/hotel/HotelTunables.h"
#include "tests/game/hotel/HotelSession.h"

namespace hotel {
namespace {

using engine::LogCapture;
using engine::LogLevel;

const std::string kAssets = std::string(HOTEL_SOURCE_DIR) + "/assets";

// Parses the file anew on every call, so a test can break its own copy without touching the
// shipped data.
nlohmann::json ShippedService() {
    return nlohmann::json::parse(SaveTestFolder::Read(kAssets + "/Hotel/Service.json"));
}

TEST(ServiceTunablesTest, TheShippedDataLoadsCleanlyAndEveryWishNamesAKindAHotelSupplyMakes) {
    LogCapture log;
    ServiceTunables service;
    ASSERT_TRUE(service.LoadFile(kAssets + "/Hotel/Service.json"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    HotelTunables hotel;
    ASSERT_TRUE(hotel.LoadFile(kAssets + "/Hotel/Hotel.json"));
    // Makers and required places are plain strings in the service data; the place list of
    // Hotel.json is what gives them meaning, so both files are loaded and matched by id.
    auto isPlace = [&](const std::string& id) {
        for (const auto& entry : hotel.places)
            if (entry.id == id) return true;
        return false;
    };
    EXPECT_EQ(service.items.size(), ItemsId::All.size());
    for (const auto& item : service.items)
        EXPECT_TRUE(isPlace(item.maker)) << item.id << " made by " << item.maker;
    for (const auto* wishes : {&service.requests.rooms, &service.requests.gym, &service.requests.sunbeds})
        for (const auto& wish : *wishes) {
            EXPECT_NE(service.FindItem(wish.item), nullptr) << wish.item;
            EXPECT_TRUE(isPlace(wish.requiredPlace)) << wish.requiredPlace;
        }
    EXPECT_NE(service.FindItem(service.requests.cleaningItem), nullptr);
    // Posts and hire zones are separate lists that must stay equally long; adding a hire zone
    // means adding a post.
    EXPECT_EQ(service.cleaners.posts.size(), service.cleaners.hireZones.size());
    EXPECT_FLOAT_EQ(service.receptionist.price, 350);
    EXPECT_FLOAT_EQ(service.cleaners.duration, 150);
}

TEST(ServiceTunablesTest, ABrokenValueIsOneErrorNamingItsFieldAndKeepsItsDefault) {
    nlohmann::json data = ShippedService();
    // Text where a number belongs: the load must return false, yet log one error and leave the
    // default in the field.
    data["receptionist"]["checkInDelay"] = "soon";
    LogCapture log;
    ServiceTunables service;
    EXPECT_FALSE(service.LoadText(data.dump(), "Service.json"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'receptionist.checkInDelay'"));
    EXPECT_FLOAT_EQ(service.receptionist.checkInDelay, ServiceTunables{}.receptionist.checkInDelay);
}

// A wish for a kind nobody makes and a maker of no kind: each is one error naming the place; the hotel
// runs on without them.
TEST(ServiceTunablesTest, AWishNoSupplyServesAndASupplyOfNothingAreReportedAndTheHotelRuns) {
    SaveTestFolder folder;
    std::filesystem::create_directories(folder.File("assets/Hotel"));
    std::filesystem::create_directories(folder.File("assets/Upgrades"));
    std::filesystem::copy_file(kAssets + "/Upgrades/Upgrades.json",
                               folder.File("assets/Upgrades/Upgrades.json"));
    std::filesystem::copy_file(kAssets + "/Hotel/Hotel.json", folder.File("assets/Hotel/Hotel.json"));
    nlohmann::json data = ShippedService();
    data["requests"]["rooms"].push_back({{"item", "CaviarItem"}, {"reward", "RequestReward"}});
    // One edit with two effects: BurgerMaker is left with no item to hand out, and the room's
    // existing wish for a burger loses its supplier.
    for (auto& item : data["items"])
        if (item["id"] == "BurgerItem") item["maker"] = "Nobody";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the session reads the file.
    std::ofstream(folder.File("assets/Hotel/Service.json")) << data.dump();

    LogCapture log;
    testing::HotelSession session(std::make_shared<engine::MemorySaveBackend>(), folder.File("assets"));
    session.Launch();
    EXPECT_EQ(session.engine().activeScene().name(), "Hotel");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "place \"RoomOnoPlaceSecondFloor1\" asks for \"CaviarItem\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "supply place \"BurgerMaker\" hands out no item kind"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "place \"RoomOnoPlaceSecondFloor1\" asks for \"BurgerItem\""));
    EXPECT_GT(session.Walk({1, 0, 0}, 0.5), 1.0f) << "the worker still walks";
}

}  // namespace
}  // namespace hotel
