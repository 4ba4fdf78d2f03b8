#include "game/hotel/HotelTunables.h"

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"

namespace hotel {

bool HotelTunables::LoadFile(const std::string& path) {
    engine::DataDocument document("Hotel data");
    const bool parsed = document.LoadFile(path);
    *this = HotelTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

bool HotelTunables::LoadText(const std::string& text, const std::string& source) {
    engine::DataDocument document("Hotel data");
    const bool parsed = document.LoadText(text, source);
    *this = HotelTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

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

void HotelTunables::GroundFloor::Read(const engine::DataReader& r) {
    r.Required("width", width);
    r.Required("depth", depth);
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

void HotelTunables::PlaceEntry::Read(const engine::DataReader& r) {
    r.Required("id", id);
    r.Required("price", price);
    r.Field("requires", requiredPlace);
    r.Required("at", at);
    r.Required("size", size);
    r.Required("color", color);
    r.Field("zone", zone);
    r.Field("inKitchen", inKitchen);
}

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
