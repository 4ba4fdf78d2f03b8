/*
 * Builds a frame's draw list in one depth-first walk over the active and persistent scenes,
 * multiplying world matrices on the way down. The camera is read first because the walk needs its
 * frustum planes and cut-away height. Renderers then go to the static batcher or to instanced
 * batches, while the light and settings are remembered in Found. Merged batches, sorting and
 * lighting follow once the walk is over. batchIndex_ holds positions in out.batches and is valid
 * only during the walk, as the later insertions and sort move the batches.
 */
#include "engine/render/SceneDrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// What the walk picks up for use after it: the first active light with its world matrix, and the
// first settings. The pointers are borrowed from the scene for the length of one Build.
struct SceneDrawListBuilder::Found {
    const Light* light = nullptr;
    Matrix4x4 lightWorld;
    const RenderSettings* settings = nullptr;
};

namespace {
// Raises the shadow disc in world units so that it does not coincide with a floor at the object's
// origin.
constexpr float kShadowLift = 0.02f;

// Packs the batch's identity into one number, with the three flags below the mesh id: id 5, lit,
// transparent and not mirrored gives 40 | 0 | 2 | 0 = 42. Shading has a single bit, so any model
// other than Unlit shares the Lit key.
std::uint64_t BatchKey(std::uint64_t meshId, ShadingModel shading, bool transparent, bool mirrored) {
    return meshId << 3 | static_cast<std::uint64_t>(shading == ShadingModel::Unlit) << 2 |
           static_cast<std::uint64_t>(transparent) << 1 | static_cast<std::uint64_t>(mirrored);
}

Vector3 Column(const Matrix4x4& m, int c) {
    return m.GetColumn(c).xyz();
}
}  // namespace

void SceneDrawListBuilder::Build(Engine& engine, Vector2 viewportSize, SceneDrawList& out) {
    out.Clear();
    out.viewportSize = viewportSize;
    out.shadowMesh = MeshFactory::SharedSoftDisc();
    batchIndex_.clear();
    // Without a camera these values stand: nothing is culled, so planes left from an earlier frame
    // are not consulted, and no height is cut away.
    cullNow_ = false;
    cutAway_ = std::numeric_limits<float>::infinity();

    // The camera comes first so that culling can run during the walk.
    if (const Camera* camera = Camera::Main(engine)) ReadCamera(*camera, viewportSize, out);

    Found found;
    statics_.Begin();
    const Matrix4x4 identity = Matrix4x4::identity();
    // The active scene goes first, so its light and settings win over those of the persistent
    // scene.
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (const GameObject* root : scene->GetRootGameObjects()) Visit(*root, identity, found, out);
    }
    statics_.End();

    for (ShadingModel shading : {ShadingModel::Lit, ShadingModel::Unlit}) {
        if (const auto& merged = statics_.merged(shading)) {
            MeshBatch batch;
            batch.mesh = merged;
            batch.shading = shading;
            batch.merged = true;
            batch.instances.push_back({Matrix4x4::identity(), Color::white()});
            // Inserting at the front shifts every index in batchIndex_, so this has to wait until
            // the walk has added its last instance.
            out.batches.insert(out.batches.begin(), std::move(batch));
        }
    }
    // Transparent batches must come after the opaque ones they blend over. Stability keeps the
    // merged batches in front and the others in the order they were first met.
    std::stable_sort(out.batches.begin(), out.batches.end(),
                     [](const MeshBatch& a, const MeshBatch& b) { return !a.transparent && b.transparent; });

    // Without render settings in the scene the defaults apply (no component is made for them: objects
    // take instance ids, and drawing must not change what the game sees).
    out.ambient = found.settings ? found.settings->ambientLight() : RenderSettings::kDefaultAmbient;
    out.skyTop = found.settings ? found.settings->skyTop() : RenderSettings::kDefaultSkyTop;
    out.skyBottom = found.settings ? found.settings->skyBottom() : RenderSettings::kDefaultSkyBottom;
    if (found.light) {
        // The third column is the light's z axis in world space; normalising removes any scale
        // inherited from parents. With no light found, the list keeps its black default.
        out.lightDirection = Column(found.lightWorld, 2).normalized();
        out.lightColor = found.light->color() * found.light->intensity();
        // The intensity may have scaled alpha as well, so it is put back to 1.
        out.lightColor.a = 1.0f;
    }
}

void SceneDrawListBuilder::ReadCamera(const Camera& camera, Vector2 viewportSize, SceneDrawList& out) {
    const Transform& t = camera.transform();
    // A viewport without height gets a square aspect instead of a division by zero.
    float aspect = viewportSize.y > 0.0f ? viewportSize.x / viewportSize.y : 1.0f;
    out.hasCamera = true;
    out.cameraPosition = t.position();
    out.view = Matrix4x4::WorldToCamera(out.cameraPosition, t.rotation());
    out.projection =
        Matrix4x4::Perspective(camera.fieldOfView(), aspect, camera.nearClipPlane(), camera.farClipPlane());
    out.clearWithSky = camera.clearFlags() == Camera::ClearFlags::Skybox;
    out.clearColor = camera.backgroundColor();
    cutAway_ = camera.cutAwayHeight();

    const Matrix4x4 viewProjection = out.projection * out.view;
    const Vector4 r0 = viewProjection.GetRow(0), r1 = viewProjection.GetRow(1), r2 = viewProjection.GetRow(2),
                  r3 = viewProjection.GetRow(3);
    // A point is inside the view when -w <= x, y, z <= w in clip space. Each inequality becomes a
    // plane made of matrix rows: w + x >= 0 is r3 + r0, and w - x >= 0 is r3 - r0. Points inside
    // give values of zero or more for all six.
    const Vector4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        float length = planes[i].xyz().magnitude();
        // Dividing by the normal's length turns plane values into world distances, which Visible
        // compares with a radius.
        planes_[i] = length > 0.0f ? planes[i] / length : planes[i];
    }
    cullNow_ = culling_;
}

void SceneDrawListBuilder::Visit(const GameObject& object, const Matrix4x4& parentWorld, Found& found,
                                 SceneDrawList& out) {
    // Returning here also leaves out all descendants, so an inactive parent hides its whole
    // branch.
    if (!object.activeSelf()) return;
    const Transform& t = object.transform();
    const Matrix4x4 world =
        parentWorld * Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    // Tests the object's origin, not its mesh: with a cut at 3, an origin at 3 stays and one at
    // 3.1 goes, along with its children and any light they carry.
    if (Column(world, 3).y > cutAway_) return;

    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (c == &t) continue;
        if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
            if (!renderer->enabled()) continue;
            const MeshFilter* filter = renderer->meshFilter();
            if (!filter || !filter->mesh()) continue;
            const Material& material = *renderer->sharedMaterial();
            Color color = material.color();
            // Translucent static objects take the instanced path instead, since merged batches are
            // drawn as opaque. Merged ones skip the culling test.
            if (renderer->isStatic() && color.a >= 1.0f) {
                statics_.Add({renderer->GetInstanceID(), filter->mesh(), world, color, material.shading()});
            } else if (!cullNow_ || Visible(*filter->mesh(), world)) {
                AddInstance(filter->mesh(), material.shading(), world, color, out);
            } else {
                ++out.culled;
            }
        } else if (auto* shadow = dynamic_cast<BlobShadow*>(c)) {
            // Only the position is taken from the world matrix, so the disc stays level and keeps
            // its radius however the object is turned or scaled.
            Vector3 at = Column(world, 3) + Vector3(0.0f, kShadowLift, 0.0f);
            float d = shadow->radius() * 2.0f;
            out.shadows.push_back({Matrix4x4::Translate(at) * Matrix4x4::Scale({d, 1.0f, d}),
                                   Color(0, 0, 0, shadow->opacity())});
        } else if (auto* burst = dynamic_cast<ParticleBurst*>(c)) {
            if (!burst->isActiveAndEnabled() || burst->particles().empty()) continue;
            const auto mesh = MeshFactory::Primitive(burst->shape());
            for (const ParticleBurst::Particle& p : burst->particles()) {
                float size = burst->SizeOf(p);
                // The angle follows from age alone, so no rotation is stored: a spin of 360 at age
                // 0.5 gives 180. Positions are already in world space, so the object's matrix is
                // not applied.
                Quaternion spin = Quaternion::AngleAxis(p.spin * p.age, Vector3(0.3f, 1.0f, 0.2f));
                AddInstance(mesh, ShadingModel::Lit, Matrix4x4::TRS(p.position, spin, {size, size, size}),
                            burst->ColorOf(p), out);
            }
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            if (!found.light && light->isActiveAndEnabled()) {
                found.light = light;
                found.lightWorld = world;
            }
        } else if (auto* volume = dynamic_cast<PostProcessVolume*>(c)) {
            if (volume->isActiveAndEnabled())
                out.grade = ColorGrade::Lerp(out.grade, volume->grade(), volume->weight());
        } else if (auto* settings = dynamic_cast<RenderSettings*>(c)) {
            if (!found.settings) found.settings = settings;
        }
    }
    // Children come after the object's own components, so a parent's light is found before a
    // child's.
    for (const Transform* child : t.children()) Visit(child->gameObject(), world, found, out);
}

void SceneDrawListBuilder::AddInstance(const std::shared_ptr<const Mesh>& mesh, ShadingModel shading,
                                       const Matrix4x4& world, Color color, SceneDrawList& out) {
    const bool transparent = color.a < 1.0f;
    // A scale of (-1, 1, 1) has a negative determinant and flips the winding, while (-1, -1, 1) is
    // only a rotation. Winding is set per batch, so mirrored copies need their own.
    const bool mirrored = world.determinant() < 0.0f;
    const std::uint64_t key = BatchKey(mesh->id(), shading, transparent, mirrored);
    // The current size is the index the new batch will get from the push_back below. Indices are
    // stored rather than pointers because the vector may move its elements as it grows.
    auto [it, inserted] = batchIndex_.try_emplace(key, out.batches.size());
    if (inserted) {
        MeshBatch batch;
        batch.mesh = mesh;
        batch.shading = shading;
        batch.transparent = transparent;
        batch.mirrored = mirrored;
        out.batches.push_back(std::move(batch));
    }
    out.batches[it->second].instances.push_back({world, color});
}

// Tests a sphere around the mesh bounds, widened by the largest axis scale. Extents of 0.5 each
// give 0.866, or 1.732 at scale 2: a centre 1.5 behind a plane is kept, one 2 behind is culled.
bool SceneDrawListBuilder::Visible(const Mesh& mesh, const Matrix4x4& world) const {
    const Bounds& b = mesh.bounds();
    Vector3 center = world.MultiplyPoint3x4(b.center);
    float scale =
        std::max({Column(world, 0).magnitude(), Column(world, 1).magnitude(), Column(world, 2).magnitude()});
    float radius = b.extents.magnitude() * scale;
    for (const Vector4& plane : planes_) {
        if (Vector3::Dot(plane.xyz(), center) + plane.w < -radius) return false;
    }
    return true;
}

}  // namespace engine
