/*
 * Starts two fades of equal length, colour and intensity, from the light's current values when a
 * suitable phase comes.
 */
#include "game/ui/DayPhaseLight.h"

#include "engine/render/Light.h"
#include "engine/scene/Handle.h"
#include "game/ui/Animations.h"

namespace hotel {

void DayPhaseLight::OnSuitablePhase() {
    if (!_light) return;
    // Both fades copy this handle, so neither touches the light once it is destroyed.
    const engine::Handle<engine::Light> light(_light);
    Animations::ColorFade(
        *this, _light->color(), _destinationColor,
        [light](engine::Color color) {
            if (light) light->SetColor(color);
        },
        _duration);
    Animations::ValueFade(
        *this, _light->intensity(), _intensity,
        [light](float value) {
            if (light) light->SetIntensity(value);
        },
        _duration);
}

void DayPhaseLight::OnNotSuitablePhase() {}

}  // namespace hotel
