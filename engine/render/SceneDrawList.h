#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/ColorGrade.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// One copy of a mesh to draw.
struct InstanceData {
    Matrix4x4 model;
    Color color;
};

// Everything drawn with one mesh, one shading model and one blend mode, in a single draw call: either
// instances of a shared mesh, or one merged mesh of static geometry drawn once where it stands.
struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    ShadingModel shading = ShadingModel::Lit;
    bool transparent = false;
    bool merged = false;
    // The instances mirror the mesh (negative scale), so their faces wind the other way round.
    bool mirrored = false;
    std::vector<InstanceData> instances;
};

// What a back end needs to draw one frame of the 3D scene, built without touching any graphics API.
struct SceneDrawList {
    Vector2 viewportSize;
    bool hasCamera = false;
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 cameraPosition;

    bool clearWithSky = true;
    Color clearColor;
    Color skyTop;
    Color skyBottom;

    // The direction the light travels, normalised; its colour already scaled by the intensity.
    Vector3 lightDirection{0.0f, -1.0f, 0.0f};
    Color lightColor = Color::black();
    Color ambient;
    ColorGrade grade;

    // Opaque batches first, then transparent ones.
    std::vector<MeshBatch> batches;
    std::shared_ptr<const Mesh> shadowMesh;
    std::vector<InstanceData> shadows;

    // Renderers culled as outside the view this frame.
    int culled = 0;

    void Clear();
    int instanceCount() const;
    // The draw calls a back end issues for this list: sky, batches, shadows and the vignette.
    int DrawCallCount() const;
};

}  // namespace engine
