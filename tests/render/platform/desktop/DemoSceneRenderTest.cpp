/*
 * Runs the demo scene through the run loop with a real window platform. One test captures a
 * picture and compares it with the button's rectangle, one lets a run of fixed length write a
 * screenshot, and one removes the display variables to check the failure message. The tests that
 * need a window skip themselves when there is no display.
 */
#include <gtest/gtest.h>

#include "render/Picture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "DemoScene.h"
#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/core/Platform.h"
#include "engine/platform/desktop/GlfwPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RunLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

using hotel::testing::ColorDistance;
using hotel::testing::Picture;

TEST(DemoSceneRender, DrawsAVariedPictureWithTheButtonWhereItsRectSays) {
    if (!HasDisplay()) GTEST_SKIP() << "no display; the suite runs this under xvfb-run";
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow(hotel::DemoScene::Register(engine)));
    GlfwPlatform platform;
    WindowOptions options;
    options.width = 360;
    options.height = 640;
    options.offscreen = true;
    options.frameSeconds = 1.0 / 60.0;
    RunLoop loop(engine, platform, options);
    ASSERT_TRUE(loop.Start());
    // The loop is stepped by hand instead of with Run, so the window is still open when the
    // picture is captured.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(loop.Step());
    EXPECT_EQ(&engine.renderer(), &platform.renderer());
    Picture picture;
    ASSERT_TRUE(platform.Capture(picture.rgba, picture.width, picture.height));
    ASSERT_EQ(picture.width, 360);
    ASSERT_EQ(picture.height, 640);

    std::set<std::uint32_t> colours;
    size_t differing = 0;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        const std::uint8_t* p = &picture.rgba[i];
        colours.insert(static_cast<std::uint32_t>(p[0] >> 3) << 10 |
                       static_cast<std::uint32_t>(p[1] >> 3) << 5 | (p[2] >> 3));
        // Counts pixels whose channels differ from the first pixel by more than 24 in sum, so
        // slight noise on a plain background is not counted.
        if (std::abs(p[0] - picture.rgba[0]) + std::abs(p[1] - picture.rgba[1]) +
                std::abs(p[2] - picture.rgba[2]) >
            24)
            ++differing;
    }
    EXPECT_GT(colours.size(), 200u) << "the picture is nearly uniform";
    // The first division by 4 turns bytes into pixels and the second takes a quarter: of 230400
    // pixels, more than 57600 must differ.
    EXPECT_GT(differing, picture.rgba.size() / 4 / 4) << "the picture is nearly blank";

    GameObject* buttonObject = engine.activeScene().Find(std::string("HUD/") + hotel::DemoScene::kButton);
    ASSERT_NE(buttonObject, nullptr);
    const Rect rect = dynamic_cast<RectTransform&>(buttonObject->transform()).screenRect();
    ASSERT_GT(rect.width, 20.0f);
    const Color buttonColour(0.98f, 0.6f, 0.12f);
    // Inside near the left edge, clear of the label; and just outside.
    EXPECT_LT(ColorDistance(picture.At(rect.x + rect.width * 0.1f, rect.center().y), buttonColour), 0.08f);
    EXPECT_LT(ColorDistance(picture.At(rect.xMax() - rect.width * 0.1f, rect.center().y), buttonColour),
              0.08f);
    // Eight pixels beyond the left edge, and below eight beyond the top one, the colour must have
    // changed, so a button drawn too large or shifted is noticed.
    EXPECT_GT(ColorDistance(picture.At(rect.x - 8.0f, rect.center().y), buttonColour), 0.15f);
    EXPECT_GT(ColorDistance(picture.At(rect.center().x, rect.yMax() + 8.0f), buttonColour), 0.15f);

    const GLRenderer::Stats& stats = platform.glRenderer().stats();
    EXPECT_GT(stats.instances, 8);
    EXPECT_LE(stats.drawCalls, 20);
}

TEST(DemoSceneRender, ScreenshotRunWritesAPng) {
    if (!HasDisplay()) GTEST_SKIP() << "no display; the suite runs this under xvfb-run";
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "hotel_render_test_shot.png";
    // A picture left by an earlier run would otherwise let the test pass without anything being
    // written.
    std::filesystem::remove(path);
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow(hotel::DemoScene::Register(engine)));
    WindowOptions options;
    options.width = 200;
    options.height = 300;
    options.screenshotPath = path.string();
    options.frames = 3;
    GlfwPlatform platform;
    RunLoop loop(engine, platform, options);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_FALSE(loop.running());
    EXPECT_EQ(engine.time().frameCount(), 3);
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file begins with one byte followed by the letters PNG. The buffer starts zeroed, so a
    // missing file fails here as well.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // Run has closed the window by now, so the engine must no longer point at the window's
    // renderer.
    EXPECT_EQ(dynamic_cast<GLRenderer*>(&engine.renderer()), nullptr) << "a closed window's renderer is kept";
    std::filesystem::remove(path);
}

TEST(DemoSceneRender, WithoutADisplaySaysSoAndSuggestsTheHeadlessMode) {
    const char* saved = std::getenv("DISPLAY");
    // Copied into a string before the variable is removed, since the pointer from getenv may not
    // stay valid after the environment changes.
    const std::string display = saved ? saved : "";
    unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    // Both variables go, because a window could otherwise still be opened through the other
    // display system.
    unsetenv("WAYLAND_DISPLAY");

    Engine engine;
    LogCapture log;
    WindowOptions options;
    GlfwPlatform platform;
    EXPECT_EQ(RunLoop(engine, platform, options).Run(), RunLoop::kNoWindow);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no display"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "--headless"));

    // The environment belongs to the whole process, so later tests would skip themselves if the
    // display were not put back. An empty saved value leaves the variable unset, which HasDisplay
    // treats the same way.
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!savedWayland.empty()) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

}  // namespace
}  // namespace engine
