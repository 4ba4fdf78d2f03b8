/*
 * Checks that a Material keeps its colour properties in the order they were added, and how
 * renderers share one material or split off a copy. Failed lookups and a refused null material are
 * read back through LogCapture.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"

namespace engine {
namespace {

TEST(Material, SkyMaterialListsItsGradientColoursFirstAndReportsMissingOnes) {
    auto sky = RenderSettings::MakeSkyMaterial(Color::blue(), Color::white());
    ASSERT_EQ(sky->propertyCount(), 2);
    // Going through the index finds the names without spelling them out, and fixes the order: the
    // first colour passed is property 0.
    EXPECT_EQ(sky->GetColor(sky->GetPropertyName(0)), Color::blue());
    EXPECT_EQ(sky->GetColor(sky->GetPropertyName(1)), Color::white());
    EXPECT_EQ(sky->GetPropertyName(2), "");
    EXPECT_EQ(sky->color(), Color::white()) << "no main colour reads as white, silently";

    LogCapture log;
    // A lookup of an unknown name logs an error with that name and returns clear, without adding a
    // property: the next one set still gets index 2.
    EXPECT_EQ(sky->GetColor("_Nope"), Color::clear());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_Nope"));
    sky->SetColor("_Extra", Color::red());
    EXPECT_EQ(sky->GetPropertyName(2), "_Extra");
}

TEST(Material, SharedMaterialsChangeTogetherUntilARendererTakesItsOwnCopy) {
    Engine engine;
    HeadlessDriver driver(engine);
    auto* a = MeshRenderer::AddPrimitive(*engine.CreateGameObject("A"), PrimitiveType::Box, Color::white());
    auto* b = MeshRenderer::AddPrimitive(*engine.CreateGameObject("B"), PrimitiveType::Box, Color::white());
    auto shared = std::make_shared<Material>(Color::green());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    shared->SetColor(Color::red());
    EXPECT_EQ(a->color(), Color::red());
    EXPECT_EQ(b->color(), Color::red());

    // Setting the colour through the renderer gives A a copy of its own, so B and the shared
    // material stay red.
    a->SetColor(Color::blue());
    EXPECT_EQ(a->color(), Color::blue());
    EXPECT_EQ(b->color(), Color::red());
    EXPECT_EQ(shared->color(), Color::red());

    LogCapture log;
    // A null material is refused with one error, and the renderer keeps the one it had.
    b->SetSharedMaterial(nullptr);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
