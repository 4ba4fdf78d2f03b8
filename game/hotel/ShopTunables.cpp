/*
 * Fills the look of the shop and settings screens from a data document. Both loaders parse, reset
 * the object to its defaults and then let the top Read walk the sections, each nested type mapping
 * its own keys. A load counts as good only if the document parsed and the root reader has no
 * errors.
 */
#include "game/hotel/ShopTunables.h"

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"

namespace hotel {

bool ShopTunables::LoadFile(const std::string& path) {
    engine::DataDocument document("Shop data");
    const bool parsed = document.LoadFile(path);
    *this = ShopTunables{};
    const engine::DataReader root = document.Root();
    // Skipped when parsing failed, which leaves the defaults just assigned, not the values of an
    // earlier load.
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

// Differs from LoadFile only in where the document gets its text.
bool ShopTunables::LoadText(const std::string& text, const std::string& source) {
    engine::DataDocument document("Shop data");
    const bool parsed = document.LoadText(text, source);
    *this = ShopTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

void ShopTunables::Read(const engine::DataReader& r) {
    r.Required("shopButton", shopButton);
    // Uses the same HudButton::Read as the shop button, but falls back to different defaults: the
    // header gives this button font size 34 and the label "Menu", against 44 and "Shop".
    r.Required("gearButton", gearButton);
    r.Field("hint", hint);
    r.Field("hintOffset", hintOffset);
    r.Required("panel", panel);
    r.Required("rows", rows);
    r.Required("settings", settings);
}

void ShopTunables::HudButton::Read(const engine::DataReader& r) {
    r.Required("anchor", anchor);
    r.Required("position", position);
    r.Required("size", size);
    r.Required("color", color);
    r.Required("label", label);
    r.Field("fontSize", fontSize);
    r.Field("textColor", textColor);
}

void ShopTunables::Panel::Read(const engine::DataReader& r) {
    r.Required("size", size);
    r.Required("color", color);
    r.Field("title", title);
    r.Field("titleFont", titleFont);
    r.Field("textColor", textColor);
    r.Field("closeLabel", closeLabel);
    r.Field("closeColor", closeColor);
}

void ShopTunables::Rows::Read(const engine::DataReader& r) {
    r.Required("height", height);
    r.Field("spacing", spacing);
    r.Required("color", color);
    r.Field("lockColor", lockColor);
    // Stored as written: the `{place}` mark in the default text is not replaced here.
    r.Field("lockText", lockText);
    r.Field("nameFont", nameFont);
    r.Field("upgradeFont", upgradeFont);
    r.Field("priceFont", priceFont);
    r.Field("buyColor", buyColor);
    r.Field("barBack", barBack);
    r.Field("barFill", barFill);
    r.Field("maxLabel", maxLabel);
}

void ShopTunables::Settings::Read(const engine::DataReader& r) {
    r.Required("size", size);
    r.Required("color", color);
    r.Field("title", title);
    r.Field("hapticsOn", hapticsOn);
    r.Field("hapticsOff", hapticsOff);
    r.Field("reset", reset);
    r.Field("confirmQuestion", confirmQuestion);
    r.Field("confirmYes", confirmYes);
    r.Field("confirmNo", confirmNo);
    r.Field("buttonColor", buttonColor);
    r.Field("dangerColor", dangerColor);
    r.Field("font", font);
}

}  // namespace hotel
