/*
 * Takes over vertex and index lists, rejects broken ones by throwing, and computes the bounds
 * once, as the geometry stays fixed.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {
std::uint64_t NextMeshId() {
    // Only an identity for buffer caches; engines never compare ids across each other.
    static std::atomic<std::uint64_t> next{1};
    // The atomic add alone makes ids unique; no other data depends on its ordering, so relaxed is
    // enough.
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), id_(NextMeshId()) {
    if (indices_.size() % 3 != 0) throw std::invalid_argument("mesh index count is not a multiple of 3");
    for (std::uint32_t index : indices_) {
        if (index >= vertices_.size()) throw std::invalid_argument("mesh index out of range");
    }
    if (!vertices_.empty()) {
        // Starting from a real vertex keeps the origin out of the bounds.
        bounds_ = Bounds::FromMinMax(vertices_[0].position, vertices_[0].position);
        for (const MeshVertex& v : vertices_) bounds_.Encapsulate(v.position);
    }
}

}  // namespace engine
