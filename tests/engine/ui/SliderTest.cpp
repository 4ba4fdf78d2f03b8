/*
 * Checks how a slider turns set values and pointer positions along its track into a value within
 * its range. The fixture builds a 400 pixel wide track with a fill inside it and records the
 * change notifications in a list. The tests then compare the value, the fill's anchors and that
 * list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/Log.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine {
namespace {

struct SliderTest : testing::UITestScene {
    Canvas* canvas = MakeCanvas("Screen");
    Image* track = MakeImage("Track", canvas->transform(), {100, 100}, {400, 50});
    Slider* slider = track->gameObject().AddComponent<Slider>();
    RectTransform* fill = MakeRect("Fill", track->transform(), {0, 0}, {0, 0});
    std::vector<float> changes;

    SliderTest() {
        slider->SetFillRect(fill);
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    }
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const std::vector<Case> cases = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
        {10, 20, true, 12.6f, 13},   {10, 20, true, 25, 20}, {-5, 5, false, -5.5f, -5},
    };
    // One slider serves all cases and gets its minimum first, so going from 0..1 to 10..20 asks
    // for a minimum of 10 while the maximum is still 1.
    for (const Case& c : cases) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(SliderTest, NotifiesOnlyRealChangesAndMovesTheFill) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(2.0f);
    // Clamps to the same 1 as the call before, so it is no change.
    slider->SetValue(3.0f);
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1));
    // The fill has no size of its own, so its width is the anchor span: 0.25 of the 400 pixel
    // track.
    EXPECT_EQ(fill->rect().width, 100);

    LogCapture log;
    slider->SetValue(NAN);
    EXPECT_EQ(slider->value(), 0.25f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Each step plays up to the next wait. A press at x 200 is 100 of 400 pixels along, 2.5 of 10,
    // rounded to 3; x 460 is 0.9 of the track, so 9.
    script->Press(0, {200, 120}).Wait().Move(0, {460, 120}).Wait().Move(0, {900, 120}).Wait().Release(0);
    driver.Step();
    EXPECT_FLOAT_EQ(slider->value(), 3);
    driver.Step();
    EXPECT_FLOAT_EQ(slider->value(), 9);
    driver.Step();
    EXPECT_FLOAT_EQ(slider->value(), 10) << "past the end holds the maximum";
    EXPECT_EQ(changes, (std::vector<float>{3, 9, 10}));
    // Plays the release, so that the tap below starts from an empty script.
    driver.Step();

    slider->SetInteractable(false);
    Tap({120, 120});
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

}  // namespace
}  // namespace engine
