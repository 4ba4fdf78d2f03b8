/*
 * Keeps a material's colours as an ordered list of name and value pairs, searched front to back on
 * each access. Properties are never removed and new names go to the end, so an index keeps its
 * meaning for the life of the list.
 */
#include "engine/render/Material.h"

#include "engine/events/Log.h"

namespace engine {

Material::Material(Color color, ShadingModel shading)
    : properties_{{std::string(kMainColor), color}}, shading_(shading) {}

Material::Material(std::vector<std::pair<std::string, Color>> properties, ShadingModel shading)
    : properties_(std::move(properties)), shading_(shading) {}

std::string Material::GetPropertyName(int index) const {
    if (index < 0 || index >= propertyCount()) return {};
    return properties_[static_cast<size_t>(index)].first;
}

bool Material::HasProperty(std::string_view name) const {
    for (const auto& [key, value] : properties_)
        if (key == name) return true;
    return false;
}

// Unlike GetColor, a missing main colour is not an error here: nothing is logged.
Color Material::color() const {
    for (const auto& [key, value] : properties_)
        if (key == kMainColor) return value;
    return Color::white();
}

Color Material::GetColor(std::string_view name) const {
    for (const auto& [key, value] : properties_)
        if (key == name) return value;
    Log::Error("Material has no colour property '" + std::string(name) + "'");
    return Color::clear();
}

void Material::SetColor(std::string_view name, Color color) {
    for (auto& [key, value] : properties_) {
        if (key == name) {
            // Overwriting in place keeps the property's index.
            value = color;
            return;
        }
    }
    properties_.emplace_back(std::string(name), color);
}

}  // namespace engine
