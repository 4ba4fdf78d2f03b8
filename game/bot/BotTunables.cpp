/*
 * Fills the bot's settings from a data document, from a file or from text. Both loaders parse,
 * reset everything to the built-in defaults and then read fields over them, so nothing from an
 * earlier load survives. Each group of settings reads its own fields, and numbers that make sense
 * only above zero go through Positive.
 */
#include "game/bot/BotTunables.h"

#include <string_view>

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"

namespace hotel {

namespace {

// A value that must be above zero: a bad one is reported and the default kept.
template <class T>
void Positive(const engine::DataReader& r, std::string_view key, T& target) {
    // Reads into a copy, so the target changes only after the check. With a default of 0.5, a
    // field of -1 is reported and 0.5 stays.
    T value = target;
    if (!r.Field(key, value)) return;
    if (value > T(0))
        target = value;
    else
        r.Report(r.PathOf(key), "must be above 0");
}

}  // namespace

void BotTunables::Steering::Read(const engine::DataReader& r) {
    Positive(r, "cornerRadius", cornerRadius);
    Positive(r, "replanSeconds", replanSeconds);
    Positive(r, "stuckSeconds", stuckSeconds);
    Positive(r, "stuckDistance", stuckDistance);
    Positive(r, "detourSeconds", detourSeconds);
    Positive(r, "giveUpAfter", giveUpAfter);
    Positive(r, "forgetSeconds", forgetSeconds);
}

void BotTunables::Stick::Read(const engine::DataReader& r) {
    Positive(r, "pressX", pressX);
    Positive(r, "pressY", pressY);
    Positive(r, "reach", reach);
    // Pointer ids are labels and not amounts, so zero is not refused here.
    r.Field("stickPointer", stickPointer);
    r.Field("tapPointer", tapPointer);
}

void BotTunables::Skills::Read(const engine::DataReader& r) {
    Positive(r, "checkIn", checkIn);
    Positive(r, "buyPlace", buyPlace);
    // Read without the check, since a negative keep on a goal has a meaning: the chooser then uses
    // its own commitment.
    r.Field("buyPlaceKeep", buyPlaceKeep);
    Positive(r, "collectMoney", collectMoney);
    r.Field("collectMoneyPerBill", collectMoneyPerBill);
    Positive(r, "collectMoneyMax", collectMoneyMax);
    Positive(r, "idle", idle);
    // Zero is accepted and means no bonus for the current goal.
    r.Field("commitment", commitment);
    Positive(r, "noPlaceBackoffSeconds", noPlaceBackoffSeconds);
    Positive(r, "zoneArrive", zoneArrive);
    Positive(r, "moneyArrive", moneyArrive);
}

void BotTunables::Read(const engine::DataReader& r) {
    Positive(r, "thinkSeconds", thinkSeconds);
    r.Field("steering", steering);
    r.Field("stick", stick);
    r.Field("skills", skills);
}

bool BotTunables::LoadFile(const std::string& path) {
    engine::DataDocument document("Bot data");
    const bool parsed = document.LoadFile(path);
    *this = BotTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    // False does not mean that nothing was read: after a successful parse, the good fields stay
    // applied beside the defaults of the bad ones.
    return parsed && root.errors() == 0;
}

bool BotTunables::LoadText(const std::string& text, const std::string& source) {
    engine::DataDocument document("Bot data");
    const bool parsed = document.LoadText(text, source);
    *this = BotTunables{};
    const engine::DataReader root = document.Root();
    // Text that does not parse is not read at all, which leaves the plain defaults.
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

}  // namespace hotel
