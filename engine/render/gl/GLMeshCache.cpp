/*
 * Uploads a mesh's vertices and indices to GL buffers the first time Get sees its id and returns
 * the stored entry after that. Entries refer to their mesh weakly, so the cache does not keep it
 * alive, and ReleaseUnused sweeps out those whose mesh has expired. Uploading and freeing, the
 * destructor included, need the GL context to be current.
 */
#include "engine/render/gl/GLMeshCache.h"

namespace engine {

GLMeshCache::~GLMeshCache() {
    for (auto& [id, buffers] : buffers_) Free(buffers);
}

const GLMeshCache::Buffers& GLMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto [it, inserted] = buffers_.try_emplace(mesh->id());
    Buffers& b = it->second;
    // A known id skips the upload, so the buffers keep the data of the first call.
    if (!inserted) return b;
    b.mesh = mesh;
    b.indexCount = static_cast<GLsizei>(mesh->indices().size());
    glGenBuffers(1, &b.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(MeshVertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glGenBuffers(1, &b.indices);
    // GL records this binding in the bound vertex array, so the index buffer must be bound again
    // before drawing.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    return b;
}

void GLMeshCache::ReleaseUnused() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            // erase invalidates the iterator and returns the next one, hence no increment here.
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void GLMeshCache::Free(Buffers& buffers) {
    if (buffers.vertices) glDeleteBuffers(1, &buffers.vertices);
    if (buffers.indices) glDeleteBuffers(1, &buffers.indices);
    buffers.vertices = buffers.indices = 0;
}

}  // namespace engine
