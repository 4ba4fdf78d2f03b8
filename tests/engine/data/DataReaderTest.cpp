/*
 * Checks how JSON text becomes typed fields, and what is logged when a value is absent, of the
 * wrong type or too large. Room and Door hand each member to a DataReader in their Read methods,
 * which keeps the member's initial value when nothing usable is found. Most tests go through
 * ReadRoom and compare both the resulting Room and the captured log. The last test starts one step
 * earlier, with a DataDocument that cannot be loaded at all.
 */
#include "engine/data/DataReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataDocument.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

enum class Kind : std::uint8_t { A, B };

// Width is required and paint is optional, so an empty door object is an error for width alone.
struct Door {
    float width = 1.0f;
    Color paint = Color::white();
    void Read(const DataReader& r) {
        r.Required("width", width);
        r.Field("paint", paint);
    }
};

// The initializers are the built-in defaults; they differ from the values in the full-read test,
// so a field that was skipped shows up there.
struct Room {
    int beds = 1;
    std::uint8_t floor = 2;
    std::int64_t big = 3;
    double stay = 20.0;
    bool lit = false;
    std::string name = "room";
    Vector3 at{1, 2, 3};
    Kind kind = Kind::A;
    Door door;
    std::vector<int> prices{5};
    std::optional<Vector2> zone;
    void Read(const DataReader& r) {
        r.Field("beds", beds);
        r.Field("floor", floor);
        r.Field("big", big);
        r.Field("stay", stay);
        // Either spelling fills the same member; the full-read test uses the second one, "lights".
        r.Field({"lit", "lights"}, lit);
        r.Field("name", name);
        r.Field("at", at);
        r.Field("kind", kind);
        r.Field("door", door);
        r.Field("prices", prices);
        r.Field("zone", zone);
    }
};

// Reads `text` as the object of section "rooms" of file "Rooms.json".
Room ReadRoom(const std::string& text) {
    nlohmann::json rooms = nlohmann::json::parse(text);
    Room room;
    // The section name becomes the start of each reported path, as in "rooms.door.width".
    DataReader(&rooms, {"Hotel data", "Rooms.json"}, "rooms").Read(rooms, "rooms", room);
    return room;
}

TEST(DataReaderTest, EveryKindOfFieldIsReadAndAbsentOnesKeepTheirDefaults) {
    LogCapture log;
    // The numbers sit on the edges of their types: 255 is the largest 8-bit value and big is the
    // smallest 64-bit one. The 2.0 in prices is accepted for an int because it has no fraction.
    Room room =
        ReadRoom(R"({"beds": 4, "floor": 255, "big": -9223372036854775808, "stay": 1e300, "lights": true,
        "name": "Suite", "at": [1.5, 0, -2], "kind": 1, "door": {"width": 2.5, "paint": "#FF8000"},
        "prices": [1, 2.0, 3], "zone": [4, 5]})");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(room.beds, 4);
    EXPECT_EQ(room.floor, 255);
    EXPECT_EQ(room.big, INT64_MIN);
    EXPECT_EQ(room.stay, 1e300);
    EXPECT_TRUE(room.lit) << "an older spelling still loads";
    EXPECT_EQ(room.name, "Suite");
    EXPECT_EQ(room.at, Vector3(1.5f, 0, -2));
    EXPECT_EQ(room.kind, Kind::B);
    EXPECT_FLOAT_EQ(room.door.width, 2.5f);
    // Hex pairs are divided by 255: FF gives 1, 80 gives 128/255 and 00 gives 0.
    EXPECT_EQ(room.door.paint, Color(1, 128 / 255.0f, 0));
    EXPECT_EQ(room.prices, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(room.zone.has_value());
    EXPECT_EQ(*room.zone, Vector2(4, 5));

    // The door is present because its width is required once the object exists; paint, beside it,
    // is absent without an error.
    Room defaults = ReadRoom(R"({"door": {"width": 1}})");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(defaults.beds, 1);
    EXPECT_EQ(defaults.at, Vector3(1, 2, 3));
    EXPECT_FALSE(defaults.zone.has_value());
}

// Each bad value is one error naming the file, the section and the key, and that value keeps its default.
TEST(DataReaderTest, ABadValueIsOneErrorNamingFileSectionAndKeyAndKeepsItsDefault) {
    // Each row holds the fields, the path to be reported and the start of the problem text.
    // Several values would look plausible if merely cut to size: 4294967297 is 2^32 + 1 and would
    // become 1, the very default of beds, so just the logged error can tell the difference. 1e39
    // is a valid double but above the largest float, and 300 does not fit the 8-bit type beneath
    // Kind.
    const struct {
        const char* fields;
        const char* path;
        const char* problem;
    } cases[] = {
        {R"("beds": 4294967297)", "rooms.beds",
         "is out of range (a whole number from -2147483648 to 2147483647)"},
        {R"("beds": -2147483649)", "rooms.beds", "is out of range"},
        {R"("beds": 1e39)", "rooms.beds", "is out of range"},
        {R"("beds": 18446744073709551616)", "rooms.beds", "is out of range"},
        {R"("beds": 2.5)", "rooms.beds", "is not a whole number"},
        {R"("beds": "two")", "rooms.beds", "is not a whole number"},
        {R"("floor": 256)", "rooms.floor", "is out of range (a whole number from 0 to 255)"},
        {R"("floor": -1)", "rooms.floor", "is out of range"},
        {R"("big": 9223372036854775808)", "rooms.big", "is out of range"},
        {R"("big": 9.3e18)", "rooms.big", "is out of range"},
        {R"("kind": 300)", "rooms.kind", "is out of range"},
        {R"("door": {"width": 1e39})", "rooms.door.width", "is out of range"},
        {R"("door": {"width": true})", "rooms.door.width", "is not a number"},
        {R"("door": {})", "rooms.door.width", "is missing"},
        {R"("door": {"width": 1, "paint": "#12345"})", "rooms.door.paint", "is not a colour"},
        {R"("door": {"width": 1, "paint": [1, 0.5, 2]})", "rooms.door.paint[2]", "is out of range"},
        {R"("door": 5)", "rooms.door", "is not an object"},
        {R"("lit": 1)", "rooms.lit", "is not true or false"},
        {R"("name": 7)", "rooms.name", "is not a string"},
        {R"("at": [1, 2])", "rooms.at", "is not a list of 3 numbers"},
        {R"("at": [1, 2, -1e39])", "rooms.at[2]", "is out of range"},
        {R"("prices": [1, "x", 3])", "rooms.prices[1]", "is not a whole number"},
        {R"("prices": 3)", "rooms.prices", "is not a list"},
        {R"("zone": [1, 1e39])", "rooms.zone[1]", "is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        LogCapture log;
        std::string text = std::string("{") + c.fields + "}";
        // Rows about other fields get a valid door placed in front, so "beds": 2.5 becomes
        // {"door": {"width": 1}, "beds": 2.5}. Rows that bring their own door must not get a
        // second one, as the key would then appear twice.
        if (text.find("\"door\"") == std::string::npos) text = R"({"door": {"width": 1}, )" + text.substr(1);
        Room room = ReadRoom(text);
        // An ASSERT rather than an EXPECT, because the failure message further down reads
        // Entries()[0], which needs at least one entry.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string expected =
            std::string("Hotel data 'Rooms.json': field '") + c.path + "' " + c.problem;
        EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << log.Entries()[0].message;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "; its built-in default is used."));
        // A Room that has read nothing serves as the reference, so the expectations follow the
        // initializers if those change.
        const Room defaults;
        EXPECT_EQ(room.beds, defaults.beds);
        EXPECT_EQ(room.floor, defaults.floor);
        EXPECT_EQ(room.big, defaults.big);
        EXPECT_EQ(room.at, defaults.at);
        EXPECT_EQ(room.door.paint, defaults.door.paint);
        EXPECT_FALSE(room.zone.has_value());
    }
}

TEST(DataReaderTest, ErrorsAreCountedAcrossSectionsAndTheFieldsBesideABadOneAreRead) {
    LogCapture log;
    nlohmann::json rooms = nlohmann::json::parse(R"({"beds": "x", "name": "Suite", "door": {"width": "y"}})");
    DataReader reader(&rooms, {"Hotel data", "Rooms.json"});
    Room room;
    // This reader is given no section, so the paths it reports start at the field name itself.
    room.Read(reader);
    // One error is for beds and one for the width inside door; the nested error also reaches the
    // outer reader's count, and name, between them, is still read.
    EXPECT_EQ(reader.errors(), 2);
    EXPECT_EQ(room.name, "Suite");
    EXPECT_FALSE(reader.Required("missing", room.beds));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'missing' is missing"));
    EXPECT_EQ(reader.errors(), 3);
}

TEST(DataDocumentTest, AMissingOrBrokenFileIsOneErrorAndReadsAsEmpty) {
    const std::string missing = (std::filesystem::temp_directory_path() / "no-such-hotel-data.json").string();
    // A null text stands for the file case, which goes through LoadFile; the other rows go through
    // LoadText. "[1, 2]" is valid JSON but is refused because the top level must be an object.
    const std::pair<const char*, const char*> cases[] = {
        {"missing", nullptr}, {"truncated", R"({"beds": 3)"}, {"not an object", "[1, 2]"}, {"empty", ""}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        LogCapture log;
        DataDocument document("Hotel data");
        EXPECT_FALSE(text ? document.LoadText(text, "Rooms.json") : document.LoadFile(missing));
        Room room;
        // Reading after the failed load must add no further error. Room asks for door as an
        // optional field, so the required width inside it is never reached.
        document.Root().Read(document.json(), "", room);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Hotel data '"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "the built-in defaults are used"));
        EXPECT_EQ(room.beds, 1);
    }
}

}  // namespace
}  // namespace engine
