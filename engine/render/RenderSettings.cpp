/*
 * Supplies the sky gradient from a material that is never replaced by null. Colours are read by
 * position, not by name, so a material with other property names works too, and MakeSkyMaterial
 * must list the top colour first.
 */
#include "engine/render/RenderSettings.h"

#include "engine/events/Log.h"

namespace engine {

std::shared_ptr<Material> RenderSettings::MakeSkyMaterial(Color top, Color bottom) {
    return std::make_shared<Material>(
        std::vector<std::pair<std::string, Color>>{{kSkyTop, top}, {kSkyBottom, bottom}},
        ShadingModel::Unlit);
}

RenderSettings::RenderSettings()
    : skybox_(MakeSkyMaterial(Color(0.38f, 0.62f, 0.92f), Color(0.86f, 0.92f, 0.98f))) {}

void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    if (!material) {
        Log::Error("RenderSettings: a null sky material was refused");
        return;
    }
    skybox_ = std::move(material);
}

Color RenderSettings::skyTop() const {
    return SkyColor(0);
}

Color RenderSettings::skyBottom() const {
    return SkyColor(1);
}

Color RenderSettings::SkyColor(int index) const {
    // A sky with fewer than two colours repeats the last one it has rather than failing every frame.
    int count = skybox_->propertyCount();
    if (count == 0) return Color::black();
    // With a single property, index 1 falls back to 0, so top and bottom match; the check above
    // keeps count - 1 from becoming negative.
    return skybox_->GetColor(skybox_->GetPropertyName(index < count ? index : count - 1));
}

}  // namespace engine
