/*
 * Fills the tutorial's marker settings and its list of steps from a data document. The loaders
 * parse, reset to defaults, then read, so a failed parse leaves an empty step list and default
 * markers.
 */
#include "game/hotel/TutorialTunables.h"

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"

namespace hotel {

bool TutorialTunables::LoadFile(const std::string& path) {
    engine::DataDocument document("Tutorial data");
    const bool parsed = document.LoadFile(path);
    *this = TutorialTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    // False can still leave steps and markers filled in, since nothing is undone after a reading
    // error.
    return parsed && root.errors() == 0;
}

bool TutorialTunables::LoadText(const std::string& text, const std::string& source) {
    engine::DataDocument document("Tutorial data");
    const bool parsed = document.LoadText(text, source);
    *this = TutorialTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

void TutorialTunables::Read(const engine::DataReader& r) {
    r.Field("hideDistance", hideDistance);
    r.Field("arrowColor", arrowColor);
    r.Field("arrowSize", arrowSize);
    r.Field("arrowOffset", arrowOffset);
    r.Field("aboveArrowColor", aboveArrowColor);
    r.Field("aboveArrowSize", aboveArrowSize);
    r.Field("aboveArrowHeight", aboveArrowHeight);
    r.Field("hideOtherBuyZones", hideOtherBuyZones);
    r.Field("hideOnStart", hideOnStart);
    r.Required("steps", steps);
}

// One layout serves all kinds of step: `kind` is the one required key, and the others keep their
// defaults, such as an empty name or a zero delay, when a step leaves them out.
void TutorialTunables::Step::Read(const engine::DataReader& r) {
    r.Required("kind", kind);
    r.Field("money", money);
    r.Field("place", place);
    r.Field("zone", zone);
    r.Field("playerZone", playerZone);
    r.Field("destination", destination);
    r.Field("button", button);
    r.Field("delay", delay);
    r.Field("hint", hint);
}

}  // namespace hotel
