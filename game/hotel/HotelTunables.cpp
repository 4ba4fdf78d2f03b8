/*
 * Fills the hotel's tunables from a data document. LoadFile and LoadText parse first, reset the
 * object to its defaults, and then let the top Read go through the sections, each of which has a
 * Read of its own for its nested entries. Required is used for entries the data has to carry and
 * Field for those that may be left out and keep their default. The quoted keys are the data
 * format: a member can be renamed freely, a key only together with the data.
 */
#include "game/hotel/HotelTunables.h"

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"

namespace hotel {

// The reset happens whether or not parsing worked, so a failed load leaves defaults rather than
// the values of an earlier one, and a repeated load starts from clean lists.
bool HotelTunables::LoadFile(const std::string& path) {
    engine::DataDocument document("Hotel data");
    const bool parsed = document.LoadFile(path);
    *this = HotelTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    // False can also mean that the text parsed but entries were wrong. Whatever was read by then
    // stays in the object.
    return parsed && root.errors() == 0;
}

// Works as LoadFile does, with the same reset and the same result, for text already in memory;
// `source` goes to the document along with it.
bool HotelTunables::LoadText(const std::string& text, const std::string& source) {
    engine::DataDocument document("Hotel data");
    const bool parsed = document.LoadText(text, source);
    *this = HotelTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

// Kitchen, guests, building and elevator are optional, so a smaller hotel still loads. Without a
// building section the list of storeys stays at its default.
void HotelTunables::Read(const engine::DataReader& r) {
    r.Required("loading", loading);
    r.Required("environment", environment);
    r.Required("groundFloor", groundFloor);
    r.Required("worker", worker);
    r.Required("buyZones", buyZones);
    r.Required("places", places);
    r.Field("kitchen", kitchen);
    r.Required("money", money);
    r.Required("hud", hud);
    r.Field("guests", guests);
    r.Field("building", building);
    r.Field("elevator", elevator);
}

void HotelTunables::ElevatorStop::Read(const engine::DataReader& r) {
    r.Required("id", id);
    r.Required("price", price);
    // The key is "requires", but that is a reserved word from C++20 on, so the member has another
    // name here and in the places and the kitchen.
    r.Field("requires", requiredPlace);
    r.Field("floor", floor);
    r.Required("height", height);
}

void HotelTunables::Elevator::Read(const engine::DataReader& r) {
    r.Required("price", price);
    r.Required("rentalTime", rentalTime);
    r.Required("maxItems", maxItems);
    r.Required("car", car);
    r.Required("carSize", carSize);
    r.Required("out", out);
    r.Required("zone", zone);
    r.Required("buyZone", buyZone);
    r.Required("zoneSize", zoneSize);
    r.Required("doorsOpenDelay", doorsOpenDelay);
    r.Required("doorSlide", doorSlide);
    r.Required("leaveDuration", leaveDuration);
    r.Required("shaftColor", shaftColor);
    r.Required("doorColor", doorColor);
    r.Required("panel", panel);
    r.Required("button", button);
    // Each entry of the list is read by ElevatorStop::Read above.
    r.Required("stops", stops);
}

// Searches in data order, so the first of two sets with the same kind wins, and an unknown kind
// gives null, which callers must handle. The pointer leads into `building.furniture`; loading
// again replaces that list, so it must not be kept across a load.
const HotelTunables::Furniture* HotelTunables::FindFurniture(const std::string& kind) const {
    for (const Furniture& set : building.furniture)
        if (set.kind == kind) return &set;
    return nullptr;
}

// Position, size and colour must be given for every piece; shape and solidity may rest on their
// defaults.
void HotelTunables::Piece::Read(const engine::DataReader& r) {
    r.Field("shape", shape);
    r.Required("at", at);
    r.Required("size", size);
    r.Required("color", color);
    r.Field("solid", solid);
}

void HotelTunables::Furniture::Read(const engine::DataReader& r) {
    // The text FindFurniture compares, character for character.
    r.Required("kind", kind);
    r.Required("pieces", pieces);
}

// Nothing here is optional: the section may be absent as a whole, but once present it has to be
// complete.
void HotelTunables::Guests::Read(const engine::DataReader& r) {
    r.Required("spawner", spawner);
    r.Required("spawnerTrigger", spawnerTrigger);
    r.Required("exit", exit);
    r.Required("uniqueGuestSpawnTime", uniqueGuestSpawnTime);
    r.Required("queueStart", queueStart);
    r.Required("queueDelta", queueDelta);
    r.Required("maxInQueue", maxInQueue);
    r.Required("queueMark", queueMark);
    r.Required("queueMarkSize", queueMarkSize);
    r.Required("deskTrigger", deskTrigger);
    r.Required("checkInZone", checkInZone);
    r.Required("checkInZoneSize", checkInZoneSize);
    r.Required("checkInTime", checkInTime);
    r.Required("highlight", highlight);
    r.Required("zoneFrame", zoneFrame);
    r.Required("requestInterval", requestInterval);
    r.Required("requestChance", requestChance);
    r.Required("looks", looks);
}

void HotelTunables::Storey::Read(const engine::DataReader& r) {
    // Has to equal the id of a place for the storey to appear on purchase. When left out, the
    // storey stands from the start; an id that matches no place does the same and logs an error.
    r.Field("id", id);
    // The world height of the floor's surface, not the distance from floor to ceiling.
    r.Required("height", height);
    r.Required("stairsBottom", stairsBottom);
    // The stairs climb to this point's own y, and nothing derives it from `height`. The two have
    // to agree in the data, or the last step does not meet the floor.
    r.Required("stairsTop", stairsTop);
    r.Required("floorColor", floorColor);
    // Makes all four walls as low as the front one and leaves out the windows.
    r.Field("roof", roof);
    r.Field("decor", decor);
}

void HotelTunables::Building::Read(const engine::DataReader& r) {
    r.Required("storeyHeight", storeyHeight);
    // Measured downward from the storey's height, so a thicker slab takes headroom from the storey
    // below.
    r.Required("slabThickness", slabThickness);
    r.Required("cutAbove", cutAbove);
    // Sets the width of the steps, of the ramp and of the hole in the floor above together.
    r.Required("stairsWidth", stairsWidth);
    // Taken off at both ends, so twice this value must stay below the z distance between the two
    // stair points. A distance of 6 with margin 1 leaves 4 for the steps; with margin 3 nothing is
    // left.
    r.Required("stairsMargin", stairsMargin);
    r.Required("wallHeight", wallHeight);
    // Also the height of every wall around a roof.
    r.Required("frontWallHeight", frontWallHeight);
    r.Required("wallThickness", wallThickness);
    r.Required("wallColor", wallColor);
    // Its y is the street's surface; the y of the size is the thickness below that.
    r.Required("streetCenter", streetCenter);
    r.Required("streetSize", streetSize);
    r.Required("streetColor", streetColor);
    // HotelStoreys builds at least one step, even for zero or a negative count.
    r.Required("stairsSteps", stairsSteps);
    r.Required("stairsColor", stairsColor);
    r.Required("windowWidth", windowWidth);
    // The smallest distance between windows. The real one is stretched to fill the wall evenly,
    // and 0.1 or less gives none.
    r.Required("windowSpacing", windowSpacing);
    r.Required("windowColor", windowColor);
    r.Required("partitionHeight", partitionHeight);
    r.Required("partitionColor", partitionColor);
    r.Required("doorFrame", doorFrame);
    r.Required("doorLeaf", doorLeaf);
    r.Required("doorWidth", doorWidth);
    r.Required("doorHeight", doorHeight);
    r.Required("doorSwing", doorSwing);
    r.Required("closeDoorDelay", closeDoorDelay);
    r.Required("dumbbell", dumbbell);
    r.Required("barbell", barbell);
    r.Required("barbellStand", barbellStand);
    // Every storey carries its own world heights and stair points, so reordering the list does not
    // move anything.
    r.Required("storeys", storeys);
    r.Field("groundDecor", groundDecor);
    r.Required("furniture", furniture);
}

void HotelTunables::Loading::Read(const engine::DataReader& r) {
    r.Required("minDelay", minDelay);
    r.Required("minValueDelta", minValueDelta);
    r.Required("maxValueDelta", maxValueDelta);
    r.Required("progressToChangeScreen", progressToChangeScreen);
    r.Required("postHideDelay", postHideDelay);
    r.Required("postAnimationDuration", postAnimationDuration);
    r.Required("background", background);
    r.Required("barBack", barBack);
    r.Required("barFill", barFill);
}

void HotelTunables::Environment::Read(const engine::DataReader& r) {
    r.Required("ambientLight", ambientLight);
    r.Required("skyTop", skyTop);
    r.Required("skyHorizon", skyHorizon);
    r.Required("sunColor", sunColor);
    r.Required("sunIntensity", sunIntensity);
    r.Required("sunAngles", sunAngles);
}

void HotelTunables::Desk::Read(const engine::DataReader& r) {
    r.Required("at", at);
    r.Required("size", size);
    r.Required("color", color);
}

// Width and depth also give the extent of every storey above, centred on x and z zero, so changing
// them resizes the whole building.
void HotelTunables::GroundFloor::Read(const engine::DataReader& r) {
    r.Required("width", width);
    r.Required("depth", depth);
    // The building section has a wall height and thickness of its own, and HotelStoreys uses those
    // for the upper walls.
    r.Required("wallHeight", wallHeight);
    r.Required("wallThickness", wallThickness);
    r.Required("entranceWidth", entranceWidth);
    r.Required("floorColor", floorColor);
    r.Required("wallColor", wallColor);
    r.Required("desk", desk);
}

void HotelTunables::Worker::Read(const engine::DataReader& r) {
    r.Required("start", start);
    r.Required("cameraHeight", cameraHeight);
    r.Required("cameraBack", cameraBack);
    r.Required("movingCameraHeight", movingCameraHeight);
    r.Required("movingCameraBack", movingCameraBack);
    r.Required("fieldOfView", fieldOfView);
    r.Required("cameraBlend", cameraBlend);
    r.Required("itemFlight", itemFlight);
    r.Required("itemArc", itemArc);
    r.Required("joystickRadius", joystickRadius);
    r.Required("payStartDelay", payStartDelay);
    r.Required("billInterval", billInterval);
    r.Required("billFlight", billFlight);
    r.Required("shirt", shirt);
    r.Required("skin", skin);
    r.Required("trousers", trousers);
    r.Required("radius", radius);
    r.Required("height", height);
    r.Required("stackPoint", stackPoint);
    r.Required("moneyPoint", moneyPoint);
}

void HotelTunables::BuyZones::Read(const engine::DataReader& r) {
    r.Required("timeForBuy", timeForBuy);
    r.Required("interactTime", interactTime);
    r.Required("buyingStartDelay", buyingStartDelay);
    r.Required("size", size);
    r.Required("borderColor", borderColor);
    r.Required("pressScale", pressScale);
    r.Required("pressDuration", pressDuration);
    r.Required("shakeDuration", shakeDuration);
    r.Required("shakeHeight", shakeHeight);
    r.Required("shakeCount", shakeCount);
}

// Five entries suffice for a plain place: id, price, position, size and colour. The rest is for
// places that need more.
void HotelTunables::PlaceEntry::Read(const engine::DataReader& r) {
    // Storeys refer to places by this text, so changing it here means changing it there as well.
    r.Required("id", id);
    r.Required("price", price);
    r.Field("requires", requiredPlace);
    r.Required("at", at);
    r.Required("size", size);
    r.Required("color", color);
    r.Field("zone", zone);
    r.Field("inKitchen", inKitchen);
    r.Field("kind", kind);
    r.Field("furniture", furniture);
    r.Field("turn", turn);
    r.Field("enter", enter);
    r.Field("facing", facing);
    r.Field("stay", stay);
    r.Field("door", door);
    r.Field("requestPoint", requestPoint);
    r.Field("hands", hands);
}

// Uses the keys of a place entry for id, price and requirement, but is a single section outside
// the places list.
void HotelTunables::Kitchen::Read(const engine::DataReader& r) {
    r.Required("id", id);
    r.Required("price", price);
    r.Field("requires", requiredPlace);
    r.Required("zone", zone);
    r.Required("cameraSlideDuration", cameraSlideDuration);
    r.Required("buyDelay", buyDelay);
    r.Required("cameraOffset", cameraOffset);
}

void HotelTunables::Money::Read(const engine::DataReader& r) {
    r.Required("startingBills", startingBills);
    r.Required("start", start);
    r.Required("deskPile", deskPile);
    r.Required("billColor", billColor);
    r.Required("billSize", billSize);
    r.Required("pileTrigger", pileTrigger);
    r.Required("giveDelay", giveDelay);
    r.Required("spawnDelay", spawnDelay);
}

void HotelTunables::Hud::Read(const engine::DataReader& r) {
    r.Required("balancePanel", balancePanel);
    r.Required("earnedText", earnedText);
    r.Required("messagePanel", messagePanel);
    r.Required("messageDuration", messageDuration);
    r.Required("earnedWait", earnedWait);
    r.Required("earnedScaleDuration", earnedScaleDuration);
}

}  // namespace hotel
