#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class MeshFilter;

// Draws the mesh of the MeshFilter on its object with a material. Renderers sharing a mesh are drawn
// instanced; static ones (which must not move, change colour or switch on and off often) are merged into
// one mesh that is rebuilt whenever one of them changes.
class MeshRenderer : public Component {
public:
    // Adds a MeshFilter with the primitive and a MeshRenderer with its own material of that colour.
    static MeshRenderer* AddPrimitive(GameObject& object, PrimitiveType type, Color color);

    MeshRenderer();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isStatic() const { return static_; }
    void SetStatic(bool value) { static_ = value; }

    // The material as shared with other renderers; swapping it changes this renderer's look at once.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // A null material is refused (logged).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the shared one is copied the first time, so that changing it leaves
    // the other renderers alone.
    Material& material();
    Color color() const { return material_->color(); }
    void SetColor(Color color) { material().SetColor(color); }

    // The filter on the same object, or null.
    MeshFilter* meshFilter() const;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = true;
    bool enabled_ = true;
    bool static_ = false;
    mutable Handle<MeshFilter> filter_;
};

}  // namespace engine
