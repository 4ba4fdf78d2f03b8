/*
 * Fills the guest looks and template settings from data. The key strings match the member names
 * and form the data's format, so a renamed key must be renamed in the data too. GuestLooks holds
 * single looks and lists of them, each a GuestLook with a reader of its own.
 */
#include "game/guests/GuestLooks.h"

#include "engine/data/DataReader.h"

namespace hotel {

void GuestLook::Read(const engine::DataReader& r) {
    r.Required("name", name);
    r.Required("body", body);
    r.Required("skin", skin);
    r.Required("legs", legs);
    // The accessory and its color go through Field, not Required, because a look may have none.
    r.Field("accessory", accessory);
    r.Field("accessoryColor", accessoryColor);
}

void GuestLooks::Read(const engine::DataReader& r) {
    r.Required("speed", speed);
    r.Required("height", height);
    r.Required("radius", radius);
    r.Required("ringHeight", ringHeight);
    r.Required("ringSize", ringSize);
    r.Required("ringBack", ringBack);
    r.Required("ringFull", ringFull);
    r.Required("ringEmpty", ringEmpty);
    r.Required("angryHeight", angryHeight);
    r.Required("angryFace", angryFace);
    r.Required("angryBrows", angryBrows);
    r.Required("vipDropDelay", vipDropDelay);
    r.Required("vipDropDuration", vipDropDuration);
    r.Required("vipDropSpread", vipDropSpread);
    r.Required("ordinary", ordinary);
    r.Required("unique", unique);
    r.Required("sunbed", sunbed);
    r.Required("gym", gym);
    r.Required("dumbbell", dumbbell);
}

}  // namespace hotel
