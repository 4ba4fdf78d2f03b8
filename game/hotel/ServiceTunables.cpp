/*
 * Fills the service settings from a data document and answers two lookups over them. Both loaders
 * parse first, put the whole object back to its defaults, then pass the root reader to the top
 * Read, which hands out the sections by key. The nested types have their own Read that maps keys
 * to members, so a new setting needs a member with a default in the header and a line here.
 */
#include "game/hotel/ServiceTunables.h"

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"

namespace hotel {

// Scans from the front, so with duplicate ids the first entry wins. The pointer goes into `items`:
// a reload or a change to that vector leaves it dangling.
const ServiceTunables::ItemKind* ServiceTunables::FindItem(const std::string& id) const {
    for (const ItemKind& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

// Works like FindItem, but matches on `place` and points into `supplies.makers`, with the same
// limit on how long the pointer holds.
const ServiceTunables::Maker* ServiceTunables::FindMaker(const std::string& place) const {
    for (const Maker& maker : supplies.makers)
        if (maker.place == place) return &maker;
    return nullptr;
}

bool ServiceTunables::LoadFile(const std::string& path) {
    engine::DataDocument document("Service data");
    const bool parsed = document.LoadFile(path);
    *this = ServiceTunables{};
    const engine::DataReader root = document.Root();
    // After a failed parse the object stays at plain defaults; values from an earlier load are
    // already gone.
    if (parsed) Read(root);
    // False does not roll anything back: what Read has stored by then stays in place.
    return parsed && root.errors() == 0;
}

// Same order of steps as LoadFile, with the text given directly and `source` handed to the
// document beside it.
bool ServiceTunables::LoadText(const std::string& text, const std::string& source) {
    engine::DataDocument document("Service data");
    const bool parsed = document.LoadText(text, source);
    *this = ServiceTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

void ServiceTunables::Read(const engine::DataReader& r) {
    r.Required("items", items);
    r.Required("supplies", supplies);
    r.Required("requests", requests);
    r.Required("hints", hints);
    r.Required("receptionist", receptionist);
    r.Required("cleaners", cleaners);
    r.Field("popup", popup);
}

void ServiceTunables::ItemKind::Read(const engine::DataReader& r) {
    r.Required("id", id);
    r.Required("maker", maker);
    r.Required("icon", icon);
    r.Field("color", color);
    r.Field("size", size);
}

void ServiceTunables::Maker::Read(const engine::DataReader& r) {
    r.Required("place", place);
    // Production time and capacity are read as strings, not numbers, so the data must hold text
    // here.
    r.Required("productionTime", productionTime);
    r.Required("capacity", capacity);
    r.Field("counter", counter);
}

void ServiceTunables::Wish::Read(const engine::DataReader& r) {
    r.Required("item", item);
    r.Required("reward", reward);
    // Key and member differ here: `requires` in the data ends up in requiredPlace.
    r.Field("requires", requiredPlace);
}

void ServiceTunables::Supplies::Read(const engine::DataReader& r) {
    r.Field("zoneSize", zoneSize);
    r.Field("pickUpTime", pickUpTime);
    r.Field("giveOffset", giveOffset);
    r.Field("shakeDuration", shakeDuration);
    r.Field("shakeHeight", shakeHeight);
    r.Field("shakeCount", shakeCount);
    r.Field("makers", makers);
}

void ServiceTunables::Requests::Read(const engine::DataReader& r) {
    r.Field("zoneSize", zoneSize);
    r.Field("interactTime", interactTime);
    r.Field("delayBeforeComplete", delayBeforeComplete);
    r.Field("cleaningItem", cleaningItem);
    // This is text like cleaningItem, while interactTime above is a plain number.
    r.Field("cleaningTime", cleaningTime);
    r.Field("leisureOffset", leisureOffset);
    r.Field("pileOffset", pileOffset);
    r.Field("bubbleHeight", bubbleHeight);
    r.Field("bubbleSize", bubbleSize);
    r.Field("bubbleColor", bubbleColor);
    r.Field("ringColor", ringColor);
    r.Field("cleaningMarker", cleaningMarker);
    r.Field("rewardLabelTime", rewardLabelTime);
    r.Field("rewardLabel", rewardLabel);
    r.Required("rooms", rooms);
    r.Field("gym", gym);
    r.Field("sunbeds", sunbeds);
}

void ServiceTunables::Hints::Read(const engine::DataReader& r) {
    r.Field("anchor", anchor);
    r.Field("size", size);
    r.Field("spacing", spacing);
    r.Field("panel", panel);
    r.Field("ring", ring);
}

void ServiceTunables::Staff::Read(const engine::DataReader& r) {
    r.Required("price", price);
    r.Required("duration", duration);
    r.Field("post", post);
    r.Field("hireZone", hireZone);
    r.Field("hireZoneSize", hireZoneSize);
    r.Field("hireTime", hireTime);
    r.Field("speed", speed);
    r.Field("shirt", shirt);
    r.Field("trousers", trousers);
    r.Field("skin", skin);
    r.Field("idleShirt", idleShirt);
    r.Field("startMoveDelay", startMoveDelay);
}

void ServiceTunables::Receptionist::Read(const engine::DataReader& r) {
    // Read is not virtual and this one hides the base version, so the shared staff keys need this
    // explicit call. They are read from the same section as the receptionist's own keys.
    Staff::Read(r);
    r.Required("workAt", workAt);
    r.Required("checkInDelay", checkInDelay);
    r.Required("startCheckInDelay", startCheckInDelay);
}

void ServiceTunables::Cleaners::Read(const engine::DataReader& r) {
    Staff::Read(r);
    // These lists come on top of the single `post` and `hireZone` that Staff::Read has already
    // looked for in this section.
    r.Required("posts", posts);
    r.Required("hireZones", hireZones);
    r.Field("storeys", storeys);
}

void ServiceTunables::Popup::Read(const engine::DataReader& r) {
    r.Field("panel", panel);
    r.Field("button", button);
    r.Field("text", text);
}

}  // namespace hotel
