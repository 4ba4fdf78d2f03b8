/*
 * Builds a SceneDrawList from small scenes and checks what the renderer would be given: batches,
 * culling, light, colour grade, shadows, particles and the number of draw calls. The fixture holds
 * a tagged camera looking at the origin, and its Build fills the same list with the same builder
 * every time, so the static batcher keeps its state between builds. Tests place shapes, usually
 * step the driver, build, and then inspect the list. Opaque batches come before transparent ones,
 * and static opaque renderers are merged into one mesh.
 */
#include "engine/render/SceneDrawListBuilder.h"

#include <gtest/gtest.h>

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
#include "engine/runtime/HeadlessDriver.h"

namespace engine {
namespace {

class SceneDrawListBuilderTest : public ::testing::Test {
protected:
    SceneDrawListBuilderTest() : driver(engine) {
        GameObject* camera = engine.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        // From here the origin is in the middle of the view, and shapes placed around it are not
        // culled.
        camera->transform().SetPosition({0, 10, -10});
        camera->transform().LookAt(Vector3::zero());
        camera->AddComponent<Camera>();
    }

    GameObject* Shape(PrimitiveType type, Vector3 position, Color color = Color::white(),
                      bool isStatic = false) {
        GameObject* object = engine.CreateGameObject("Shape");
        object->transform().SetPosition(position);
        MeshRenderer::AddPrimitive(*object, type, color)->SetStatic(isStatic);
        return object;
    }

    // Returns a reference to the one shared list, so the next call overwrites what an earlier
    // result refers to.
    const SceneDrawList& Build() {
        builder.Build(engine, {1280, 720}, list);
        return list;
    }

    // Finds the first unmerged batch of a shape, or null. Comparing mesh pointers works because
    // MeshFactory hands out one shared mesh per primitive type; a merged batch has a mesh of its
    // own and is skipped.
    static const MeshBatch* BatchOf(const SceneDrawList& list, PrimitiveType type, bool transparent = false) {
        for (const MeshBatch& batch : list.batches)
            if (!batch.merged && batch.mesh == MeshFactory::Primitive(type) &&
                batch.transparent == transparent)
                return &batch;
        return nullptr;
    }

    Engine engine;
    HeadlessDriver driver;
    SceneDrawListBuilder builder;
    SceneDrawList list;
};

TEST_F(SceneDrawListBuilderTest, InstancesRepeatedShapesAndMergesStaticOnes) {
    for (int i = 0; i < 10; ++i) Shape(PrimitiveType::Box, {static_cast<float>(i) - 5, 0, 0});
    for (int i = 0; i < 5; ++i) Shape(PrimitiveType::Sphere, {static_cast<float>(i), 0, 2});
    // The static cylinders are baked into one mesh, drawn as a single instance. It therefore has
    // three cylinders' worth of vertices, and their red is stored in the vertex colours.
    for (int i = 0; i < 3; ++i)
        Shape(PrimitiveType::Cylinder, {static_cast<float>(i), 0, -2}, Color::red(), true);
    driver.Step();

    const SceneDrawList& out = Build();
    ASSERT_EQ(out.batches.size(), 3u);
    EXPECT_TRUE(out.batches[0].merged);
    EXPECT_EQ(out.batches[0].instances.size(), 1u);
    EXPECT_EQ(out.batches[0].mesh->vertexCount(),
              3 * MeshFactory::Primitive(PrimitiveType::Cylinder)->vertexCount());
    EXPECT_EQ(out.batches[0].mesh->vertices()[0].color, Color32(255, 0, 0, 255));
    ASSERT_NE(BatchOf(out, PrimitiveType::Box), nullptr);
    EXPECT_EQ(BatchOf(out, PrimitiveType::Box)->instances.size(), 10u);
    EXPECT_EQ(BatchOf(out, PrimitiveType::Sphere)->instances.size(), 5u);
    // Sky plus one call per batch.
    EXPECT_EQ(out.DrawCallCount(), 4);
}

TEST_F(SceneDrawListBuilderTest, LeavesOutWhatIsInactiveDisabledOrMeshless) {
    // The only box that should be drawn. The others each fail in one way: inactive object,
    // disabled renderer, inactive parent, and a renderer with no mesh filter.
    Shape(PrimitiveType::Box, {0, 0, 0});
    Shape(PrimitiveType::Box, {1, 0, 0})->SetActive(false);
    Shape(PrimitiveType::Box, {2, 0, 0})->GetComponent<MeshRenderer>()->SetEnabled(false);
    GameObject* parent = engine.CreateGameObject("Parent");
    Shape(PrimitiveType::Box, {3, 0, 0})->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    engine.CreateGameObject("NoFilter")->AddComponent<MeshRenderer>();
    driver.Step();

    const SceneDrawList& out = Build();
    ASSERT_EQ(out.batches.size(), 1u);
    EXPECT_EQ(out.batches[0].instances.size(), 1u);
}

TEST_F(SceneDrawListBuilderTest, ChildrenAreDrawnWhereTheirParentsPutThem) {
    GameObject* parent = engine.CreateGameObject("Parent");
    parent->transform().SetPosition({2, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = Shape(PrimitiveType::Box, Vector3::zero());
    // False keeps the child's local scale of 1, so the parent's scale of 2 shows up in its world
    // matrix.
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({1, 0, 0});
    driver.Step();

    const InstanceData& instance = Build().batches.at(0).instances.at(0);
    // The parent's position plus the scaled local offset: 2 + 2 * 1 = 4.
    EXPECT_NEAR(instance.model.GetPosition().x, 4.0f, 1e-5f);
    EXPECT_NEAR(instance.model(0, 0), 2.0f, 1e-5f);
}

TEST_F(SceneDrawListBuilderTest, RebuildsTheMergedMeshOnlyWhenAStaticRendererChanges) {
    GameObject* wall = Shape(PrimitiveType::Box, {0, 0, 0}, Color::white(), true);
    Shape(PrimitiveType::Box, {2, 0, 0}, Color::white(), true);
    driver.Step();
    Build();
    Build();
    // The second build found nothing changed and reused the merged mesh.
    EXPECT_EQ(builder.staticBatcher().rebuildCount(), 1);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // These are applied one after another to the same wall, so their order counts: deactivation
    // comes last, because it takes the wall out of the merged mesh.
    const Change changes[] = {
        {"colour", [&] { wall->GetComponent<MeshRenderer>()->SetColor(Color::blue()); }},
        {"pose",
         [&] {
             wall->transform().SetPosition({0, 1, 0});
         }},
        {"mesh", [&] { wall->GetComponent<MeshFilter>()->SetPrimitive(PrimitiveType::Sphere); }},
        {"deactivation", [&] { wall->SetActive(false); }},
    };
    int expected = 1;
    for (const Change& change : changes) {
        change.apply();
        Build();
        // Each change must cost exactly one rebuild, and building again without a change none, so
        // the count goes from 1 to 5 over the four changes.
        EXPECT_EQ(builder.staticBatcher().rebuildCount(), ++expected) << change.what;
        Build();
        EXPECT_EQ(builder.staticBatcher().rebuildCount(), expected) << change.what << " twice";
    }
    // With the wall gone only the second box is left, so the merged mesh has shrunk to a single
    // box.
    EXPECT_EQ(list.batches.at(0).mesh->vertexCount(),
              MeshFactory::Primitive(PrimitiveType::Box)->vertexCount());
}

TEST_F(SceneDrawListBuilderTest, SeparatesTransparentUnlitAndMirroredInstances) {
    Shape(PrimitiveType::Box, {0, 0, 0}, Color(1, 1, 1, 0.5f));
    Shape(PrimitiveType::Box, {1, 0, 0});
    Shape(PrimitiveType::Box, {2, 0, 0})
        ->GetComponent<MeshRenderer>()
        ->material()
        .SetShading(ShadingModel::Unlit);
    Shape(PrimitiveType::Box, {3, 0, 0})->transform().SetLocalScale({-1, 1, 1});
    Shape(PrimitiveType::Box, {4, 0, 0}, Color(1, 1, 1, 0.5f), true);
    driver.Step();

    const SceneDrawList& out = Build();
    // Three opaque batches, for the plain, the unlit and the mirrored box, and one transparent
    // batch that holds both see-through boxes. A mirrored box cannot share a batch with the plain
    // one, as its negative scale reverses the winding of its triangles.
    ASSERT_EQ(out.batches.size(), 4u);
    EXPECT_FALSE(out.batches[0].transparent);
    EXPECT_TRUE(out.batches[3].transparent);
    EXPECT_EQ(out.batches[3].instances.size(), 2u) << "a see-through static renderer is not merged";
    int mirrored = 0, unlit = 0;
    for (const MeshBatch& batch : out.batches) {
        mirrored += batch.mirrored ? 1 : 0;
        unlit += batch.shading == ShadingModel::Unlit ? 1 : 0;
    }
    EXPECT_EQ(mirrored, 1);
    EXPECT_EQ(unlit, 1);
}

TEST_F(SceneDrawListBuilderTest, CullsRenderersOutsideTheView) {
    Shape(PrimitiveType::Box, {0, 0, 0});
    // Behind the camera, which stands at z = -10 and looks towards +z. The next box is in front of
    // it but far off to the side.
    Shape(PrimitiveType::Box, {0, 0, -40});
    Shape(PrimitiveType::Box, {300, 0, 0});
    driver.Step();
    const SceneDrawList& out = Build();
    EXPECT_EQ(out.instanceCount(), 1);
    EXPECT_EQ(out.culled, 2);
    builder.SetCulling(false);
    // With culling off the same three boxes are all listed, which shows that the frustum test
    // alone had dropped two.
    EXPECT_EQ(Build().instanceCount(), 3);
}

TEST_F(SceneDrawListBuilderTest, ReadsTheLightTheSkyAndTheAmbient) {
    GameObject* sun = engine.CreateGameObject("Sun");
    // A pitch of 90 degrees turns the forward axis straight down, so the light direction is (0,
    // -1, 0).
    sun->transform().SetEulerAngles({90, 0, 0});
    auto* light = sun->AddComponent<Light>();
    light->SetColor(Color(1, 0.5f, 0.25f));
    light->SetIntensity(2.0f);
    auto* settings = engine.CreateGameObject("Env")->AddComponent<RenderSettings>();
    settings->SetAmbientLight(Color(0.1f, 0.2f, 0.3f));
    settings->SetSkybox(RenderSettings::MakeSkyMaterial(Color::blue(), Color::white()));
    driver.Step();

    const SceneDrawList& out = Build();
    EXPECT_NEAR(out.lightDirection.y, -1.0f, 1e-4f);
    // Intensity is already multiplied into the colour: red is 1 * 2 = 2 and may pass 1, blue is
    // 0.25 * 2 = 0.5.
    EXPECT_NEAR(out.lightColor.r, 2.0f, 1e-5f);
    EXPECT_NEAR(out.lightColor.b, 0.5f, 1e-5f);
    EXPECT_EQ(out.ambient, Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(out.skyTop, Color::blue());
    EXPECT_EQ(out.skyBottom, Color::white());

    light->SetEnabled(false);
    // A disabled light leaves black, so shading can add it without asking whether there is one.
    EXPECT_EQ(Build().lightColor, Color::black());
}

TEST_F(SceneDrawListBuilderTest, VolumeWeightBlendsTheNightGradeAndVignette) {
    auto* volume = engine.CreateGameObject("Night")->AddComponent<PostProcessVolume>();
    driver.Step();
    const ColorGrade night = ColorGrade::Night();
    const float weights[] = {0.0f, 0.5f, 1.0f};
    for (float w : weights) {
        volume->SetWeight(w);
        const ColorGrade& grade = Build().grade;
        // The weight moves each value from neutral to the night grade. Neutral is 0 for the
        // vignette but 1 for saturation and tint, which is why the expected values below are built
        // around 1.
        EXPECT_NEAR(grade.vignette, night.vignette * w, 1e-5f) << w;
        EXPECT_NEAR(grade.saturation, 1.0f + (night.saturation - 1.0f) * w, 1e-5f) << w;
        EXPECT_NEAR(grade.tint.b, 1.0f + (night.tint.b - 1.0f) * w, 1e-5f) << w;
    }
    // The last build in the loop had weight 1, so the list still includes the vignette pass.
    EXPECT_EQ(list.DrawCallCount(), 2) << "sky and vignette";
    volume->SetWeight(0.0f);
    EXPECT_EQ(Build().DrawCallCount(), 1) << "no vignette pass at weight 0";
}

TEST_F(SceneDrawListBuilderTest, PutsBlobShadowsUnderCharactersInOneCall) {
    for (int i = 0; i < 3; ++i) {
        GameObject* guest = engine.CreateGameObject("Guest");
        guest->transform().SetPosition({static_cast<float>(i), 2.0f, 0});
        guest->AddComponent<BlobShadow>()->SetRadius(0.5f);
    }
    driver.Step();
    const SceneDrawList& out = Build();
    ASSERT_EQ(out.shadows.size(), 3u);
    // A shadow lies 0.02 above its object's position, so 2.0 becomes 2.02, and a radius of 0.5
    // gives a width of 1.
    EXPECT_NEAR(out.shadows[1].model.GetPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(out.shadows[1].model.GetPosition().y, 2.02f, 1e-5f);
    EXPECT_NEAR(out.shadows[1].model(0, 0), 1.0f, 1e-5f);
    // One call for the sky and one for the three shadows together.
    EXPECT_EQ(out.DrawCallCount(), 2);
}

TEST_F(SceneDrawListBuilderTest, ParticleBurstsAreInstancedAndDieAfterTheirLifetime) {
    auto* burst = engine.CreateGameObject("Coins")->AddComponent<ParticleBurst>();
    burst->SetLifetime(0.5f);
    driver.Step();
    burst->Emit(12);
    // Emitted particles are in the list at once, without a step in between.
    EXPECT_EQ(Build().instanceCount(), 12);
    driver.Step(5);
    const float heightAfterFiveFrames = burst->particles()[0].position.y;
    EXPECT_GT(heightAfterFiveFrames, 0.0f);
    // Longer than the 0.5 second lifetime by itself, so no particle can be left.
    driver.RunSeconds(0.6);
    EXPECT_TRUE(burst->particles().empty());
    EXPECT_EQ(Build().instanceCount(), 0);
}

// Runs the same scene in two separate engines and compares the particle positions exactly. The
// lambda also reports whether the engine's random sequence was left untouched.
TEST(ParticleBurst, SameSceneGivesTheSameParticlesWithoutTouchingTheGameRandom) {
    auto run = [](std::vector<Vector3>& positions) {
        Engine engine;
        HeadlessDriver driver(engine);
        auto* burst = engine.CreateGameObject("Coins")->AddComponent<ParticleBurst>();
        driver.Step();
        // Draws from a copy of the generator, which tells the next value without using it up. If
        // emitting or stepping drew from the engine's own generator, the value read at the end
        // would differ.
        const std::uint32_t before = Random(engine.random()).NextUInt();
        burst->Emit(8);
        driver.Step(3);
        for (const auto& p : burst->particles()) positions.push_back(p.position);
        return before == engine.random().NextUInt();
    };
    std::vector<Vector3> first, second;
    EXPECT_TRUE(run(first));
    EXPECT_TRUE(run(second));
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first, second);
    // Guards against a trivial match, in which the particles are equal between runs because they
    // all sit in one place.
    EXPECT_NE(first[0], first[1]);
}

TEST(SceneDrawListBuilderNoCamera, DrawsNoSceneWithoutACamera) {
    Engine engine;
    HeadlessDriver driver(engine);
    MeshRenderer::AddPrimitive(*engine.CreateGameObject("Box"), PrimitiveType::Box, Color::white());
    driver.Step();
    SceneDrawListBuilder builder;
    SceneDrawList list;
    builder.Build(engine, {100, 100}, list);
    EXPECT_FALSE(list.hasCamera);
    // Without a camera not even the sky is drawn, though the scene has a visible box.
    EXPECT_EQ(list.DrawCallCount(), 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Storeys above the one looked at are cut away: objects standing higher than the camera's cut height are
// left out with everything under them, static ones too.
TEST_F(SceneDrawListBuilderTest, ObjectsAboveTheCutAwayHeightAreNotDrawn) {
    Shape(PrimitiveType::Box, {0, 0, 0});
    GameObject* upstairs = Shape(PrimitiveType::Box, {1, 4, 0});
    GameObject* onIt = engine.CreateGameObject("Lamp", &upstairs->transform());
    // The lamp's world height is 4 - 3.9 = 0.1, far below the cut. It can only disappear because
    // its parent stands above it.
    onIt->transform().SetLocalPosition({0, -3.9f, 0});
    MeshRenderer::AddPrimitive(*onIt, PrimitiveType::Sphere, Color::white());
    Shape(PrimitiveType::Cylinder, {0, 4.1f, 1}, Color::white(), true);
    ASSERT_EQ(BatchOf(Build(), PrimitiveType::Box)->instances.size(), 2u);
    // Reads the list that the Build call in the line above has just filled, so the order of the
    // two matters.
    EXPECT_NE(BatchOf(list, PrimitiveType::Sphere), nullptr);
    const int mergedBefore = builder.staticBatcher().entryCount();

    Camera::Main(engine)->SetCutAwayHeight(3.5f);
    ASSERT_EQ(BatchOf(Build(), PrimitiveType::Box)->instances.size(), 1u);
    EXPECT_EQ(BatchOf(list, PrimitiveType::Sphere), nullptr) << "a child goes with the object it stands on";
    // The cylinder at 4.1 is the one static shape here, so the batcher has to drop its entry and
    // not merely skip drawing it.
    EXPECT_EQ(builder.staticBatcher().entryCount(), mergedBefore - 1);
}

}  // namespace
}  // namespace engine
