#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/scene/Component.h"

namespace engine {

// Holds the mesh that the MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    void SetPrimitive(PrimitiveType type);

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
