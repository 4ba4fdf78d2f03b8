#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// The lighting environment of a scene: the ambient light and the sky. The sky material's first two colour
// properties are the gradient's top and bottom colours. The first active one found is used; without one
// the renderer uses the defaults below.
class RenderSettings : public Component {
public:
    static constexpr const char* kSkyTop = "_SkyColor";
    static constexpr const char* kSkyBottom = "_HorizonColor";
    static constexpr Color kDefaultAmbient{0.45f, 0.47f, 0.52f, 1.0f};
    static constexpr Color kDefaultSkyTop{0.38f, 0.62f, 0.92f, 1.0f};
    static constexpr Color kDefaultSkyBottom{0.86f, 0.92f, 0.98f, 1.0f};

    // A sky material with the two gradient colours, top first.
    static std::shared_ptr<Material> MakeSkyMaterial(Color top, Color bottom);

    RenderSettings();

    Color ambientLight() const { return ambient_; }
    void SetAmbientLight(Color color) { ambient_ = color; }
    const std::shared_ptr<Material>& skybox() const { return skybox_; }
    // A null sky is refused (logged).
    void SetSkybox(std::shared_ptr<Material> material);

    // The gradient colours of the current sky material, read by the properties' positions.
    Color skyTop() const;
    Color skyBottom() const;

private:
    Color SkyColor(int index) const;

    Color ambient_ = kDefaultAmbient;
    std::shared_ptr<Material> skybox_;
};

}  // namespace engine
