/*
 * Bakes renderers into merged meshes and uses a running hash to tell when that is needed. A frame
 * calls Begin, then Add for each renderer, then End; Add folds the entry into the hash and stores
 * it, and End rebuilds only if the hash differs from that of the last build. The hash depends on
 * order, so the same renderers added in another order cause a rebuild.
 */
#include "engine/render/StaticBatcher.h"

#include <cstring>

#include "engine/math/Color32.h"

namespace engine {

namespace {
constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// An FNV-1a step per byte. Values count by their bytes, so 0.0f and -0.0f hash differently.
void Mix(std::uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= kFnvPrime;
    }
}

// The inverse transpose keeps normals perpendicular to their faces under uneven scaling. It may
// change their length, so Append normalises them.
Matrix4x4 NormalMatrix(const Matrix4x4& world) {
    Matrix4x4 inverse = Matrix4x4::Inverse(world);
    return Matrix4x4::Transpose(inverse);
}
}  // namespace

void StaticBatcher::Begin() {
    entries_.clear();
    hash_ = kFnvOffset;
}

void StaticBatcher::Add(Entry entry) {
    // An entry without a mesh hashes as id 0 and still counts as an entry, though Rebuild skips
    // it.
    std::uint64_t meshId = entry.mesh ? entry.mesh->id() : 0;
    int shading = static_cast<int>(entry.shading);
    Mix(hash_, &entry.rendererId, sizeof entry.rendererId);
    Mix(hash_, &meshId, sizeof meshId);
    Mix(hash_, entry.world.m, sizeof entry.world.m);
    Mix(hash_, &entry.color, sizeof entry.color);
    Mix(hash_, &shading, sizeof shading);
    entries_.push_back(std::move(entry));
}

void StaticBatcher::End() {
    // built_ makes the first End build whatever the hash is.
    if (built_ && hash_ == builtHash_) return;
    Rebuild();
    builtHash_ = hash_;
    built_ = true;
}

const std::shared_ptr<const Mesh>& StaticBatcher::merged(ShadingModel shading) const {
    return shading == ShadingModel::Lit ? lit_ : unlit_;
}

void StaticBatcher::Append(const Mesh& mesh, const Matrix4x4& world, Color color,
                           std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices) {
    // Source indices start at the mesh's own first vertex: with 24 vertices already in the list,
    // index 3 becomes 27.
    const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
    const Matrix4x4 normals = NormalMatrix(world);
    for (const MeshVertex& v : mesh.vertices()) {
        Color tinted = v.color.ToColor() * color;
        vertices.push_back({world.MultiplyPoint3x4(v.position), normals.MultiplyVector(v.normal).normalized(),
                            Color32::FromColor(tinted)});
    }
    const auto& source = mesh.indices();
    // A mirroring transform turns the faces inside out; swapping two corners turns them back.
    const bool mirrored = world.determinant() < 0.0f;
    // Indices left over after the last whole triangle are ignored.
    for (size_t i = 0; i + 2 < source.size(); i += 3) {
        indices.push_back(base + source[i]);
        indices.push_back(base + source[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + source[mirrored ? i + 1 : i + 2]);
    }
}

void StaticBatcher::Rebuild() {
    ++rebuilds_;
    std::vector<MeshVertex> litVertices, unlitVertices;
    std::vector<std::uint32_t> litIndices, unlitIndices;
    for (const Entry& e : entries_) {
        if (!e.mesh) continue;
        bool lit = e.shading == ShadingModel::Lit;
        Append(*e.mesh, e.world, e.color, lit ? litVertices : unlitVertices, lit ? litIndices : unlitIndices);
    }
    // Assigning a new mesh leaves the old one alive for anyone who holds a copy of its pointer.
    lit_ = litIndices.empty() ? nullptr
                              : std::make_shared<const Mesh>(std::move(litVertices), std::move(litIndices));
    unlit_ = unlitIndices.empty()
                 ? nullptr
                 : std::make_shared<const Mesh>(std::move(unlitVertices), std::move(unlitIndices));
}

}  // namespace engine
