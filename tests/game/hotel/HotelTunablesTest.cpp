/*
 * Checks how the hotel's JSON data is read into HotelTunables and what happens when it is damaged
 * or absent. The shipped file serves as the reference: one test reads it as it is, others spoil a
 * copy of it and load that as text. A LogCapture is created before each load, because the number
 * and wording of the logged errors are part of what is tested. The last test starts the whole game
 * without the data.
 */
#include "game/hotel/HotelTunables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/events/Log.h"
#include "engine/save/SaveTestFolder.h"
#include "game/hotel/HotelSession.h"

namespace hotel {
namespace {

using engine::LogCapture;
using engine::LogLevel;

const std::string kShipped = std::string(HOTEL_SOURCE_DIR) + "/assets/Hotel/Hotel.json";

// Each call parses the file anew, so a test can change its copy without affecting the next case. A
// file that does not parse throws and fails the test.
nlohmann::json Shipped() {
    return nlohmann::json::parse(SaveTestFolder::Read(kShipped));
}

TEST(HotelTunablesTest, TheShippedDataLoadsCleanlyIntoTheTypedSections) {
    LogCapture log;
    HotelTunables t;
    EXPECT_TRUE(t.LoadFile(kShipped));
    // The message is evaluated only when the check fails, so the first entry is never read from an
    // empty log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].message;
    EXPECT_EQ(t.places.size(), 34u);
    ASSERT_TRUE(t.kitchen.has_value());
    EXPECT_EQ(t.kitchen->requiredPlace, "Treadmill3");
    EXPECT_EQ(t.places[0].id, "TowelStorage");
    EXPECT_EQ(t.places[0].at, engine::Vector3(-10.2f, 0, -4));
    EXPECT_EQ(t.places[0].size, engine::Vector3(2.4f, 1.4f, 1.6f));
    EXPECT_EQ(t.places[0].color, engine::Color::FromHex(0x5DADE2));
    // The lambda returns a reference, so even an unknown identifier needs an entry to refer to. It
    // records a failure and returns the first place, which lets the remaining checks run.
    auto find = [&](const std::string& id) -> const HotelTunables::PlaceEntry& {
        for (const auto& entry : t.places)
            if (entry.id == id) return entry;
        ADD_FAILURE() << id << " is not in the data";
        return t.places.front();
    };
    EXPECT_TRUE(find("CoffeeMaker").inKitchen);
    EXPECT_FALSE(find("CoffeeMaker").zone.has_value());
    const HotelTunables::PlaceEntry& room = find("RoomOnoPlaceSecondFloor1");
    EXPECT_EQ(room.kind, "Room");
    EXPECT_FLOAT_EQ(room.at.y, 4.0f) << "on the second floor";
    EXPECT_TRUE(room.door.has_value());
    EXPECT_NE(t.FindFurniture(room.furniture), nullptr);
    EXPECT_EQ(find("Gym2").hands, "Both");
    EXPECT_EQ(t.building.storeys.size(), 4u);
    EXPECT_EQ(t.guests.maxInQueue, 5);
    EXPECT_FALSE(t.guests.looks.ordinary.empty());
    EXPECT_FALSE(t.guests.looks.unique.empty());
}

// The worker's cameras had fallbacks in code that disagreed with the data; there is one default now, and
// a file that cannot be read gives exactly the values the shipped data holds for them.
TEST(HotelTunablesTest, AMissingOrBrokenFileIsOneErrorAndEveryValueKeepsItsDefault) {
    // A null text selects LoadFile with a path that does not exist; the others go through
    // LoadText. The truncated text holds a readable cameraHeight of 3 before it breaks off, and
    // that value must not be taken over.
    const std::pair<const char*, const char*> cases[] = {
        {"missing", nullptr}, {"truncated", R"({"worker": {"cameraHeight": 3)"}, {"not an object", "[]"}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        LogCapture log;
        HotelTunables t;
        // The field is spoiled first, to show that a failed load puts the default back and does
        // not merely leave the object as it was.
        t.worker.cameraHeight = -1;
        EXPECT_FALSE(text ? t.LoadText(text, "Hotel.json") : t.LoadFile("/no/such/Hotel.json"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Hotel data '"));
        EXPECT_TRUE(t.places.empty());
        // The expected values come from the shipped file, so changing a camera value in the data
        // without changing the default in code, or the reverse, fails here.
        const nlohmann::json worker = Shipped()["worker"];
        EXPECT_FLOAT_EQ(t.worker.cameraHeight, worker["cameraHeight"].get<float>());
        EXPECT_FLOAT_EQ(t.worker.cameraBack, worker["cameraBack"].get<float>());
        EXPECT_FLOAT_EQ(t.worker.movingCameraHeight, worker["movingCameraHeight"].get<float>());
        EXPECT_FLOAT_EQ(t.worker.movingCameraBack, worker["movingCameraBack"].get<float>());
    }
}

TEST(HotelTunablesTest, ABadValueIsOneErrorNamingFileSectionAndKeyAndOnlyItFallsBack) {
    // The values are picked for their limits. 1e39 is a valid JSON number but exceeds the largest
    // float, about 3.4e38. 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32
    // bits. A null counts as a value of the wrong type, not as a missing key.
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* field;
        const char* problem;
    } cases[] = {
        {"/worker/cameraHeight", "high", "worker.cameraHeight", "is not a number"},
        {"/worker/cameraBack", 1e39, "worker.cameraBack", "is out of range"},
        {"/buyZones/shakeCount", 4294967297, "buyZones.shakeCount", "is out of range"},
        {"/groundFloor/desk/color", "#12", "groundFloor.desk.color", "is not a colour"},
        {"/places/1/at", {1, 2}, "places[1].at", "is not a list of 3 numbers"},
        {"/places/2/price", -1e39, "places[2].price", "is out of range"},
        {"/kitchen/zone", nullptr, "kitchen.zone", "is not a list of 3 numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        nlohmann::json data = Shipped();
        // The pointer form "/places/1/at" addresses the same value that the error message calls
        // "places[1].at".
        data[nlohmann::json::json_pointer(c.pointer)] = c.value;
        LogCapture log;
        HotelTunables t;
        EXPECT_FALSE(t.LoadText(data.dump(), "Hotel.json"));
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(
            LogLevel::Error, std::string("Hotel data 'Hotel.json': field '") + c.field + "' " + c.problem))
            << log.Entries()[0].message;
        const HotelTunables defaults;
        EXPECT_FLOAT_EQ(t.worker.fieldOfView, 50.0f) << "the values beside a bad one are read";
        // In the shakeCount case this shows the fallback. In the other cases it holds because the
        // shipped count equals the built-in one.
        EXPECT_EQ(t.buyZones.shakeCount, defaults.buyZones.shakeCount);
        // The desk colour may be the default only when it is itself the bad field; otherwise the
        // shipped colour must come through. Wrapping one side in std::string compares the text and
        // not the pointers.
        EXPECT_EQ(t.groundFloor.desk.color, c.field == std::string("groundFloor.desk.color")
                                                ? defaults.groundFloor.desk.color
                                                : engine::Color::FromHex(0x8C5C38));
    }

    // A missing key is tested apart from the table, which can only replace values and not remove
    // them.
    nlohmann::json data = Shipped();
    data["worker"].erase("cameraBack");
    LogCapture log;
    HotelTunables t;
    EXPECT_FALSE(t.LoadText(data.dump(), "Hotel.json"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Hotel data 'Hotel.json': field 'worker.cameraBack' is missing"));
}

TEST(HotelTunablesTest, TheGameRunsOnBuiltInValuesWithoutItsHotelData) {
    // The temporary asset root holds the upgrades file and no Hotel folder, yet the whole launch
    // must log exactly one error.
    SaveTestFolder folder;
    std::filesystem::create_directories(folder.File("assets/Upgrades"));
    std::filesystem::copy_file(std::string(HOTEL_SOURCE_DIR) + "/assets/Upgrades/Upgrades.json",
                               folder.File("assets/Upgrades/Upgrades.json"));
    LogCapture log;
    testing::HotelSession session(std::make_shared<engine::MemorySaveBackend>(), folder.File("assets"));
    session.Launch();
    EXPECT_EQ(session.engine().activeScene().name(), "Hotel");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Hotel data '"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read; the built-in defaults are used."));
    // More than 1 unit in half a second only shows that the worker moves at a usable speed; the
    // exact speed is left to the scenario tests.
    EXPECT_GT(session.Walk({1, 0, 0}, 0.5), 1.0f) << "the worker still walks";
}

}  // namespace
}  // namespace hotel
