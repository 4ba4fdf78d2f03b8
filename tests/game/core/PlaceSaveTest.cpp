/*
 * Reads place records from a fixture file through an in-memory save device and checks each against
 * its expected value. An unusable record must yield the default and a logged error, and a usable
 * one must come back unchanged without that error.
 */
#include "game/core/PlaceSave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "game/places/Place.h"

namespace hotel {
namespace {

TEST(PlaceSave, AProgressOutOfRangeIsALoggedErrorNamingFileAndKeyAndTheDefaultIsUsed) {
    std::ifstream in(HOTEL_SOURCE_DIR "/tests/game/core/fixtures/unsafe_place_records.json");
    std::stringstream text;
    text << in.rdbuf();
    auto device = std::make_shared<engine::MemorySaveBackend>();
    device->SetBlob("SaveFile.json", text.str());
    engine::SaveStore saves(device, "SaveFile.json");

    const struct {
        // An empty expected value stands for the default record. The number in "Fine" is the
        // largest a 32-bit signed int can hold, so the limit itself is still accepted.
        const char* key;
        PlaceSave expected;
        bool rejected;
    } cases[] = {
        {"Huge", {}, true},
        {"Wraps", {}, true},
        {"Negative", {}, true},
        {"Text", {}, true},
        {"Fine", {true, 2147483647}, false},
        {"Whole", {false, 12}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A new capture for each record keeps an earlier error from satisfying a later check.
        engine::LogCapture log;
        EXPECT_EQ(Place::GetSave(saves, c.key), c.expected);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Save file 'SaveFile.json': the value under key '" +
                                                            std::string(c.key) + "' is unusable"),
                  c.rejected);
    }
}

}  // namespace
}  // namespace hotel
