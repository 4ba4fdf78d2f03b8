/*
 * Loads the joystick's tuning by handing each member to the reader under a key spelled like the
 * member, so a key changed here no longer matches data stored under the old one.
 */
#include "framework/input/JoystickSettings.h"

namespace OrvexCore::Game::Controls {

void JoystickSettings::Read(const Game::Settings::SettingsReader& r) {
    r.Field("useLastDirection", useLastDirection);
    r.Field("defaultDirection", defaultDirection);
    r.Field("clampAngles", clampAngles);
    r.Field("origin", origin);
    // One vector holds both limits: x is the lower and y the upper.
    r.Field("angleMinMax", angleMinMax);
    r.Field("activateAtStart", activateAtStart);
    r.Field("activateOnState", activateOnState);
    r.Field("deactivateOnState", deactivateOnState);
    r.Field("radius", radius);
    r.Field("offsetToEnable", offsetToEnable);
    r.Field("followWhenOutside", followWhenOutside);
    r.Field("rotateScreenToWorld", rotateScreenToWorld);
    r.Field("stiffness", stiffness);
}

}  // namespace OrvexCore::Game::Controls
