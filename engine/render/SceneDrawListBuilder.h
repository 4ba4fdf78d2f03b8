#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/StaticBatcher.h"

namespace engine {

class Camera;
class Engine;
class GameObject;

// Turns the active objects of an engine's scenes into a SceneDrawList seen through the main camera:
// dynamic renderers grouped into one instanced batch per mesh and shading, static ones merged, renderers
// outside the view culled, blob shadows and particles added, and the light, sky and colour grade read.
// Pure C++: it runs headless and a back end only consumes what it builds.
class SceneDrawListBuilder {
public:
    void Build(Engine& engine, Vector2 viewportSize, SceneDrawList& out);

    const StaticBatcher& staticBatcher() const { return statics_; }
    bool culling() const { return culling_; }
    void SetCulling(bool enabled) { culling_ = enabled; }

private:
    struct Found;

    void Visit(const GameObject& object, const Matrix4x4& parentWorld, Found& found, SceneDrawList& out);
    void AddInstance(const std::shared_ptr<const Mesh>& mesh, ShadingModel shading, const Matrix4x4& world,
                     Color color, SceneDrawList& out);
    bool Visible(const Mesh& mesh, const Matrix4x4& world) const;
    void ReadCamera(const Camera& camera, Vector2 viewportSize, SceneDrawList& out);

    StaticBatcher statics_;
    std::unordered_map<std::uint64_t, size_t> batchIndex_;
    bool culling_ = true;
    bool cullNow_ = false;
    float cutAway_ = 0.0f;
    Vector4 planes_[6];
};

}  // namespace engine
