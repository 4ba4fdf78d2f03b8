/*
 * Fades up to two colour properties of the scene's sky material to the values the target sky has
 * under the same names. The fades write into the scene's own material, while the target is only
 * read.
 */
#include "game/ui/DayPhaseSkybox.h"

#include <string>

#include "engine/events/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "game/ui/Animations.h"

namespace hotel {

void DayPhaseSkybox::OnSuitablePhase() {
    engine::RenderSettings* settings = engine().FindObjectOfType<engine::RenderSettings>();
    if (!settings || !settings->skybox() || !_skybox) {
        engine::Log::Error("Sky reaction '" + name() + "' has " +
                           (_skybox ? "no sky in the scene" : std::string("no target sky")) +
                           "; the sky stays as it is");
        return;
    }
    // The fades hold the sky material itself, so a sky swapped meanwhile is left alone.
    std::shared_ptr<engine::Material> sky = settings->skybox();
    // Only properties 0 and 1 of the scene's sky are considered; one without a name, or absent
    // from the target, keeps its colour.
    for (int index = 0; index < 2; ++index) {
        const std::string property = sky->GetPropertyName(index);
        if (property.empty() || !_skybox->HasProperty(property)) continue;
        Animations::ColorFade(
            *this, sky->GetColor(property), _skybox->GetColor(property),
            [sky, property](engine::Color color) { sky->SetColor(property, color); }, _duration);
    }
}

void DayPhaseSkybox::OnNotSuitablePhase() {}

}  // namespace hotel
