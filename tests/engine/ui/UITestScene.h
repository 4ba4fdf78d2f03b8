/*
 * Supplies a test fixture with a headless engine, scripted pointer input and builders for
 * canvases, rectangles and images placed by pixel. Input is queued in the script and takes effect
 * when the driver steps a frame. The builders return raw pointers to objects made in the fixture's
 * engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::testing {

// An engine with a scripted input and helpers to build overlay UI on a 1000 x 2000 pixel screen.
struct UITestScene : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine};
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();

    UITestScene() {
        engine.input().AddSource(script);
        script->SetScreenSize({1000, 2000});
        // Runs one frame with the screen size set, before a derived fixture makes its first
        // canvas.
        driver.Step();
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        RectTransform* rect = RectTransform::Create(engine, name);
        Canvas* canvas = rect->gameObject().AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        // Lays the canvas out at once, so children can be placed without running a frame.
        engine.ui().UpdateLayout();
        return canvas;
    }

    // An element whose bottom-left corner sits at `min` of its parent and whose size is `size`.
    static RectTransform* MakeRect(Engine& engine, const std::string& name, Transform& parent, Vector2 min,
                                   Vector2 size) {
        RectTransform* rect = RectTransform::Create(engine, name, &parent);
        // With both anchors in the parent's corner the size delta is the size itself, and a pivot
        // at (0, 0) makes the anchored position the bottom-left corner.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(min);
        return rect;
    }
    RectTransform* MakeRect(const std::string& name, Transform& parent, Vector2 min, Vector2 size) {
        return MakeRect(engine, name, parent, min, size);
    }

    Image* MakeImage(const std::string& name, Transform& parent, Vector2 min, Vector2 size) {
        return MakeRect(name, parent, min, size)->gameObject().AddComponent<Image>();
    }

    void Tap(Vector2 at, int pointer = 0) {
        // The wait puts press and release in separate frames, hence two steps. Input still queued
        // in the script would play first and use them up.
        script->Press(pointer, at).Wait().Release(pointer);
        driver.Step(2);
    }
};

}  // namespace engine::testing
