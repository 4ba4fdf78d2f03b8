/*
 * Checks the scale a canvas scaler derives from the screen size, first on scalers that stand alone
 * and then through a canvas laid out by stepped frames. The standalone tests compare
 * ScaleFactorFor with ratios to the 1080 x 1920 reference and probe the setters. The last test
 * follows the factor into rects: the canvas is measured in reference units while its screen
 * rectangles are in pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/events/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine {
namespace {

using Mode = CanvasScaler::ScreenMatchMode;

TEST(CanvasScalerTest, ScaleFactorsAgainstThePortraitReference) {
    struct Case {
        Vector2 screen;
        Mode mode;
        float match;
        float expected;
    };
    // Match blends the two ratios geometrically: sqrt(1 * 1.25) at 0.5, while 16/9 and 9/16 cancel
    // to 1. Expand takes the smaller ratio and Shrink the larger.
    const std::vector<Case> cases = {
        {{1080, 1920}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{540, 960}, Mode::MatchWidthOrHeight, 0.0f, 0.5f},
        {{1440, 2560}, Mode::MatchWidthOrHeight, 1.0f, 4.0f / 3.0f},
        // A tall phone: width ratio 1, height ratio 1.25.
        {{1080, 2400}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080, 2400}, Mode::MatchWidthOrHeight, 1.0f, 1.25f},
        {{1080, 2400}, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(1.25f)},
        // Landscape on a portrait reference: width ratio 16/9, height ratio 9/16.
        {{1920, 1080}, Mode::MatchWidthOrHeight, 0.5f, 1.0f},
        {{1920, 1080}, Mode::Expand, 0.0f, 0.5625f},
        {{1920, 1080}, Mode::Shrink, 0.0f, 1920.0f / 1080.0f},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(CanvasScalerTest, ConstantModeAndBadSettings) {
    LogCapture log;
    CanvasScaler scaler;
    // Both values are refused with an error each, so the reference stays 1080 x 1920, whereas a
    // match of 7 is clamped to 1.
    scaler.SetReferenceResolution({0, 1920});
    scaler.SetConstantScaleFactor(-2.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(scaler.referenceResolution(), Vector2(1080, 1920));
    scaler.SetMatchWidthOrHeight(7.0f);
    EXPECT_EQ(scaler.matchWidthOrHeight(), 1.0f);
    scaler.SetScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetConstantScaleFactor(2.0f);
    EXPECT_EQ(scaler.ScaleFactorFor({100, 100}), 2.0f);
}

using CanvasFitTest = testing::UITestScene;

TEST_F(CanvasFitTest, OverlayCanvasCoversTheScreenInReferenceUnits) {
    Canvas* canvas = MakeCanvas("HUD");
    canvas->gameObject().AddComponent<CanvasScaler>();
    script->SetScreenSize({540, 960});
    // At scale 0.5 the position (100, 200) and size (108, 192) halve on screen; at scale 1 they
    // come out unchanged.
    RectTransform* corner = MakeRect("Corner", canvas->transform(), {100, 200}, {108, 192});
    driver.Step();

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1080, 1920));
    EXPECT_EQ(canvas->rectTransform()->screenRect(), Rect(0, 0, 540, 960));
    EXPECT_EQ(corner->screenRect(), Rect(50, 100, 54, 96));

    script->SetScreenSize({1080, 1920});
    driver.Step();
    EXPECT_EQ(corner->screenRect(), Rect(100, 200, 108, 192));
}

}  // namespace
}  // namespace engine
