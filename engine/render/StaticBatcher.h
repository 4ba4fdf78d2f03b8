#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Merges the static renderers of a scene into one mesh per shading model, baking their transforms and
// colours into the vertices. The merged meshes are kept while the set of static renderers, their meshes,
// poses and colours stay the same, and rebuilt from scratch when anything about them changes.
class StaticBatcher {
public:
    struct Entry {
        int rendererId = 0;
        std::shared_ptr<const Mesh> mesh;
        Matrix4x4 world;
        Color color;
        ShadingModel shading = ShadingModel::Lit;
    };

    // Starts collecting this frame's static renderers.
    void Begin();
    void Add(Entry entry);
    // Rebuilds the merged meshes if the collected set differs from the last one.
    void End();

    // Null when no static renderer uses the shading model.
    const std::shared_ptr<const Mesh>& merged(ShadingModel shading) const;
    // How often the merged meshes were rebuilt; tells tests and benchmarks whether the cache held.
    int rebuildCount() const { return rebuilds_; }
    int entryCount() const { return static_cast<int>(entries_.size()); }

    // Appends `mesh` moved by `world` and tinted by `color` to the vertex and index lists.
    static void Append(const Mesh& mesh, const Matrix4x4& world, Color color,
                       std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices);

private:
    void Rebuild();

    std::vector<Entry> entries_;
    std::uint64_t hash_ = 0;
    std::uint64_t builtHash_ = 0;
    bool built_ = false;
    int rebuilds_ = 0;
    std::shared_ptr<const Mesh> lit_;
    std::shared_ptr<const Mesh> unlit_;
};

}  // namespace engine
