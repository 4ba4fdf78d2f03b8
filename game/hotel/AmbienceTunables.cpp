/*
 * Loads the ambience settings for the phases of the day from a file or from text. Both loaders
 * reset the object to its defaults and then let Read fill it in, with nested readers for looks and
 * windows. LookOf picks the look that belongs to a phase.
 */
#include "game/hotel/AmbienceTunables.h"

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"

namespace hotel {

// Earlier values are lost even when parsing fails, leaving plain defaults. A document that parses
// but has errors also returns false, yet the fields read from it stay, so the object may then mix
// defaults and loaded values.
bool AmbienceTunables::LoadFile(const std::string& path) {
    engine::DataDocument document("Ambience data");
    const bool parsed = document.LoadFile(path);
    *this = AmbienceTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

bool AmbienceTunables::LoadText(const std::string& text, const std::string& source) {
    engine::DataDocument document("Ambience data");
    const bool parsed = document.LoadText(text, source);
    *this = AmbienceTunables{};
    const engine::DataReader root = document.Root();
    if (parsed) Read(root);
    return parsed && root.errors() == 0;
}

void AmbienceTunables::Read(const engine::DataReader& r) {
    // Read into a copy, so an unreadable or empty list leaves the default order in place; an empty
    // one is reported as well.
    std::vector<DayPhase> readOrder = order;
    if (r.Required("order", readOrder)) {
        if (readOrder.empty())
            r.Report(r.PathOf("order"), "is empty");
        else
            order = std::move(readOrder);
    }
    r.Required("phaseDuration", phaseDuration);
    r.Field("lightDuration", lightDuration);
    r.Field("backgroundDuration", backgroundDuration);
    r.Field("skyDuration", skyDuration);
    r.Field("volumeDuration", volumeDuration);
    r.Required("day", day);
    r.Required("evening", evening);
    r.Required("night", night);
    r.Field("nightVolumePhases", nightVolumePhases);
    r.Field("windowLightPhases", windowLightPhases);
    r.Field("windowColor", windowColor);
    r.Field("windows", windows);
    r.Field("litWindowName", litWindowName);
    r.Field("paneScale", paneScale);
}

void AmbienceTunables::Look::Read(const engine::DataReader& r) {
    r.Required("lightColor", lightColor);
    r.Required("lightIntensity", lightIntensity);
    r.Required("background", background);
    r.Required("skyTop", skyTop);
    r.Required("skyHorizon", skyHorizon);
}

void AmbienceTunables::Window::Read(const engine::DataReader& r) {
    r.Required("at", at);
    r.Field("size", size);
}

const AmbienceTunables::Look& AmbienceTunables::LookOf(DayPhase phase) const {
    switch (phase) {
        case DayPhase::Evening:
            return evening;
        case DayPhase::Night:
            return night;
        case DayPhase::Day:
            break;
    }
    // Day leaves the switch to get here, and so does a value outside the three phases, so a look
    // is returned in every case.
    return day;
}

}  // namespace hotel
