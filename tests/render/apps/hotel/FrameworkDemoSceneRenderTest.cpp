/*
 * Draws the framework demo scene in an off-screen window and checks the settings dialog against
 * the pixels. Render builds an engine, a scene and a window for one size, runs a number of frames
 * and hands back the picture with the dialog's rectangle. The test compares the two, in a portrait
 * and a landscape size.
 */
#include <gtest/gtest.h>

#include "render/Picture.h"

#include <cstdlib>
#include <set>

#include "FrameworkDemoScene.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Input.h"
#include "engine/math/Color32.h"
#include "engine/platform/core/Platform.h"
#include "engine/platform/desktop/GlfwPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Shot = hotel::testing::Picture;
using hotel::testing::ColorDistance;

// Renders the framework demo for `frames` frames in a window of that size and returns the picture and the
// settings dialog's rectangle on screen.
bool Render(int width, int height, int frames, Shot& shot, Rect& dialog) {
    // The platform is declared after the engine and so is destroyed before it. That is why the
    // renderer is detached at the end: the engine must not keep a pointer to one that is gone. The
    // early returns happen before it is attached.
    EngineConfig config;
    config.assetsRoot = HOTEL_SOURCE_DIR "/assets";
    Engine engine(config);
    ProjectContext project(engine);
    if (!engine.LoadSceneNow(hotel::FrameworkDemoScene::Register(engine))) return false;
    GlfwPlatform platform;
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    std::string error;
    if (!platform.Open(options, error)) return false;
    engine.input().AddSource(platform.inputSource());
    engine.SetRenderer(&platform.renderer());
    // A fixed step of 1/60 s makes the result independent of the machine's speed; 100 frames are
    // about 1.67 s of engine time.
    for (int i = 0; i < frames; ++i) {
        platform.PollEvents();
        engine.Frame(1.0 / 60.0);
    }
    const bool captured = platform.Capture(shot.rgba, shot.width, shot.height);
    GameObject* box =
        engine.activeScene().Find(std::string(hotel::FrameworkDemoScene::kWindows) + "/UserSettings/Dialog");
    if (box) dialog = dynamic_cast<RectTransform&>(box->transform()).screenRect();
    engine.SetRenderer(nullptr);
    return captured && box;
}

TEST(FrameworkDemoSceneRender, TheSettingsDialogIsDrawnCentredOverTheLevelOnPhonesAndWindows) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; the suite runs this under xvfb-run";
    const Color panel(1.0f, 0.98f, 0.94f);
    for (auto [width, height] : {std::pair{360, 640}, std::pair{800, 450}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Shot shot;
        Rect dialog;
        ASSERT_TRUE(Render(width, height, 100, shot, dialog));

        // Keeps the top five bits of each channel, so shades that differ by a few levels mostly
        // count as one colour. For example 250 and 255 both become 31.
        std::set<std::uint32_t> colours;
        for (size_t i = 0; i < shot.rgba.size(); i += 4)
            colours.insert(static_cast<std::uint32_t>(shot.rgba[i] >> 3) << 10 |
                           static_cast<std::uint32_t>(shot.rgba[i + 1] >> 3) << 5 | (shot.rgba[i + 2] >> 3));
        EXPECT_GT(colours.size(), 150u) << "the picture is nearly uniform";

        // Centred, whole on screen, and painted where its rectangle says.
        EXPECT_NEAR(dialog.center().x, width * 0.5f, width * 0.02f);
        EXPECT_GT(dialog.x, 0.0f);
        EXPECT_LT(dialog.xMax(), static_cast<float>(width));
        EXPECT_GT(dialog.y, 0.0f);
        EXPECT_LT(dialog.yMax(), static_cast<float>(height));
        // Screen y grows upwards, so this is a tenth of the way up from the dialog's bottom edge.
        const float lowY = dialog.y + dialog.height * 0.1f;
        EXPECT_LT(ColorDistance(shot.At(dialog.x + dialog.width * 0.05f, lowY), panel), 0.06f);
        EXPECT_LT(ColorDistance(shot.At(dialog.xMax() - dialog.width * 0.05f, lowY), panel), 0.06f);
        // Six pixels left of the dialog the colour must differ clearly, which shows that the panel
        // ends where its rectangle ends.
        EXPECT_GT(ColorDistance(shot.At(dialog.x - 6.0f, lowY), panel), 0.2f)
            << "the dimmed level shows around it";
    }
}

}  // namespace
}  // namespace engine
