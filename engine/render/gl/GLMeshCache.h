#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

// The GPU buffers of the meshes in use, uploaded on first use and released once the mesh is gone.
class GLMeshCache {
public:
    struct Buffers {
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        std::weak_ptr<const Mesh> mesh;
    };

    GLMeshCache() = default;
    ~GLMeshCache();
    GLMeshCache(const GLMeshCache&) = delete;
    GLMeshCache& operator=(const GLMeshCache&) = delete;

    const Buffers& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the buffers of meshes that no longer exist.
    void ReleaseUnused();
    int size() const { return static_cast<int>(buffers_.size()); }

private:
    static void Free(Buffers& buffers);
    std::unordered_map<std::uint64_t, Buffers> buffers_;
};

}  // namespace engine
