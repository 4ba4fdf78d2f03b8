#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    // Multiplied with the material colour; white for the primitives, baked colours for merged meshes.
    Color32 color{255, 255, 255, 255};
};

// Triangle geometry with per-vertex normals and colours. Meshes are shared between renderers and never
// change after they are built: a changed shape is a new mesh with a new id.
class Mesh {
public:
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const Bounds& bounds() const { return bounds_; }
    // Unique among the meshes of the process; back ends key their buffers by it.
    std::uint64_t id() const { return id_; }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t id_;
};

}  // namespace engine
