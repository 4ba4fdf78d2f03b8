#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// How a material is shaded.
enum class ShadingModel {
    Lit,    // directional light plus ambient
    Unlit,  // its colour as it stands (markers, glows)
};

// Surface settings shared by the renderers that use it: named colour properties in a fixed order plus a
// shading model. Every material has "_Color", the main colour; the sky material has its two gradient
// colours first.
class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";

    explicit Material(Color color = Color::white(), ShadingModel shading = ShadingModel::Lit);
    // A material whose properties are exactly these, in this order (no "_Color" unless listed).
    Material(std::vector<std::pair<std::string, Color>> properties, ShadingModel shading);

    // The main colour; white when the material has none.
    Color color() const;
    void SetColor(Color color) { SetColor(kMainColor, color); }
    ShadingModel shading() const { return shading_; }
    void SetShading(ShadingModel shading) { shading_ = shading; }

    int propertyCount() const { return static_cast<int>(properties_.size()); }
    // The name of the property at `index`; empty when out of range.
    std::string GetPropertyName(int index) const;
    bool HasProperty(std::string_view name) const;
    // Clear black (logged) for a property the material does not have.
    Color GetColor(std::string_view name) const;
    // Adds the property at the end when the material does not have it yet.
    void SetColor(std::string_view name, Color color);

private:
    std::vector<std::pair<std::string, Color>> properties_;
    ShadingModel shading_;
};

}  // namespace engine
