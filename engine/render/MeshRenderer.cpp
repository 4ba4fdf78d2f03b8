/*
 * Gives a renderer its material by copy on write: it starts with a fresh one of its own,
 * SetSharedMaterial gives up that ownership, and the next material() call clones the shared one.
 * Refusing null keeps material_ fit to dereference.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/events/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

MeshRenderer* MeshRenderer::AddPrimitive(GameObject& object, PrimitiveType type, Color color) {
    MeshFilter* filter = object.GetComponent<MeshFilter>();
    if (!filter) filter = object.AddComponent<MeshFilter>();
    filter->SetPrimitive(type);
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->SetColor(color);
    return renderer;
}

MeshRenderer::MeshRenderer() : material_(std::make_shared<Material>()) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (!material) {
        Log::Error("MeshRenderer on '" + name() + "': a null material was refused");
        return;
    }
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

MeshFilter* MeshRenderer::meshFilter() const {
    // While the cached handle is empty each call searches again, so a filter added after the
    // renderer is still found.
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_.get();
}

}  // namespace engine
