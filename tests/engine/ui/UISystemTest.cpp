/*
 * Checks which UI element receives a pointer press, release, click or drag, and in what order.
 * Journal components write their events as text lines into the fixture's shared list; a test
 * builds overlapping elements, plays scripted pointer input frame by frame and compares the lines
 * that Take hands over. Since Take empties the list, such a comparison covers just the events
 * since the previous one. Buttons are checked through their click event and pressed state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine {
namespace {

// Writes every pointer event it gets into a shared journal as "name:Event".
class Journal : public Behaviour,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
public:
    explicit Journal(std::vector<std::string>* lines) : lines_(lines) {}
    void OnPointerDown(const PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const PointerEventData& data) override {
        Note("Drag");
        lastDelta = data.delta;
    }
    void OnEndDrag(const PointerEventData&) override { Note("EndDrag"); }
    Vector2 lastDelta;

private:
    void Note(const char* what) { lines_->push_back(name() + ":" + what); }
    std::vector<std::string>* lines_;
};

struct UISystemTest : testing::UITestScene {
    using Lines = std::vector<std::string>;
    Lines lines;
    Canvas* canvas = MakeCanvas("Screen");

    // The image is what the pointer hits, and the journal on the same object is what handles the
    // event.
    Journal* Target(const std::string& name, Transform& parent, Vector2 min, Vector2 size) {
        Image* image = MakeImage(name, parent, min, size);
        return image->gameObject().AddComponent<Journal>(&lines);
    }
    Lines Take() { return std::exchange(lines, {}); }
};

TEST_F(UISystemTest, ClickGoesToTheTopmostTargetOnly) {
    Target("Back", canvas->transform(), {0, 0}, {400, 400});
    Target("Front", canvas->transform(), {100, 100}, {100, 100});
    Tap({150, 150});
    EXPECT_EQ(Take(), (Lines{"Front:Down", "Front:Up", "Front:Click"}));
    Tap({300, 300});
    EXPECT_EQ(Take(), (Lines{"Back:Down", "Back:Up", "Back:Click"}));
    Tap({600, 600});
    EXPECT_TRUE(Take().empty());
}

TEST_F(UISystemTest, HigherSortingOrderWinsOverHierarchyOrder) {
    Canvas* popups = MakeCanvas("Popups", 10);
    Target("Dialog", popups->transform(), {0, 0}, {500, 500});
    // Made after Popups and so later in the hierarchy, yet its order 5 loses to 10.
    Canvas* late = MakeCanvas("Late", 5);
    Target("Hud", late->transform(), {0, 0}, {500, 500});
    Tap({10, 10});
    EXPECT_EQ(Take(), (Lines{"Dialog:Down", "Dialog:Up", "Dialog:Click"}));
}

TEST_F(UISystemTest, EqualSortingOrdersStackInHierarchyOrderAndHiddenCanvasesLetGo) {
    // Both canvases keep the default order 0, so being the later sibling is what puts this one on
    // top.
    Canvas* later = MakeCanvas("Later");
    Target("Top", later->transform(), {0, 0}, {100, 100});
    Target("Bottom", canvas->transform(), {0, 0}, {100, 100});
    Tap({10, 10});
    EXPECT_EQ(Take(), (Lines{"Top:Down", "Top:Up", "Top:Click"}));
    later->gameObject().SetActive(false);
    Tap({10, 10});
    EXPECT_EQ(Take(), (Lines{"Bottom:Down", "Bottom:Up", "Bottom:Click"}));
    later->gameObject().SetActive(true);
    // As first sibling this canvas lies below Screen, so Bottom wins although both are active
    // again.
    later->transform().SetAsFirstSibling();
    Tap({10, 10});
    EXPECT_EQ(Take(), (Lines{"Bottom:Down", "Bottom:Up", "Bottom:Click"}));
}

TEST_F(UISystemTest, TargetsThatLetThePointerThroughAreSkipped) {
    Target("Back", canvas->transform(), {0, 0}, {400, 400});
    struct Case {
        const char* what;
        void (*setUp)(Image& front, CanvasGroup& group);
    };
    const std::vector<Case> cases = {
        {"not a raycast target", [](Image& front, CanvasGroup&) { front.SetRaycastTarget(false); }},
        {"group does not block", [](Image&, CanvasGroup& g) { g.SetBlocksRaycasts(false); }},
        {"group not interactable", [](Image&, CanvasGroup& g) { g.SetInteractable(false); }},
        {"image disabled", [](Image& front, CanvasGroup&) { front.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Each case builds its own front element over Back and destroys it afterwards, so a switch
        // turned off in one case does not carry over to the next. Front has a journal too, so an
        // event it caught would show up as a Front line.
        RectTransform* holder = MakeRect("Holder", canvas->transform(), {0, 0}, {400, 400});
        auto* group = holder->gameObject().AddComponent<CanvasGroup>();
        Image* front = MakeImage("Front", *holder, {0, 0}, {200, 200});
        front->gameObject().AddComponent<Journal>(&lines);
        c.setUp(*front, *group);
        Tap({50, 50});
        EXPECT_EQ(Take(), (Lines{"Back:Down", "Back:Up", "Back:Click"})) << c.what;
        engine.Destroy(&holder->gameObject());
        driver.Step();
    }
}

TEST_F(UISystemTest, ReleasingAwayFromThePressedTargetIsNoClick) {
    Target("A", canvas->transform(), {0, 0}, {100, 100});
    Target("B", canvas->transform(), {200, 0}, {100, 100});
    // The 200 pixel move to B must not become a drag, which would add drag events to the journal.
    engine.ui().SetDragThreshold(1000);
    script->Press(0, {50, 50}).Wait().Move(0, {250, 50}).Wait().Release(0);
    driver.Step(3);
    EXPECT_EQ(Take(), (Lines{"A:Down", "A:Up"}));
}

TEST_F(UISystemTest, EventsBubbleUpToTheNearestHandler) {
    Journal* row = Target("Row", canvas->transform(), {0, 0}, {300, 100});
    Image* label = MakeImage("Label", row->transform(), {10, 10}, {50, 50});
    // Hits the label, which covers 10 to 60 on both axes and has no handler, so its parent gets
    // the events.
    Tap({20, 20});
    EXPECT_EQ(Take(), (Lines{"Row:Down", "Row:Up", "Row:Click"}));
    EXPECT_NE(label, nullptr);
}

TEST_F(UISystemTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    Journal* knob = Target("Knob", canvas->transform(), {0, 0}, {100, 100});
    // Played one wait per step: the press at x 50, a move of 5 pixels, a move to x 70 that is 20
    // from the press, a frame without input, a move to (90, 60) and the release.
    script->Press(0, {50, 50})
        .Wait()
        .Move(0, {55, 50})
        .Wait()
        .Move(0, {70, 50})
        .Wait()
        .Wait()
        .Move(0, {90, 60})
        .Wait()
        .Release(0);
    driver.Step(2);
    EXPECT_EQ(Take(), (Lines{"Knob:Down"})) << "5 px is under the 10 px threshold";
    driver.Step();
    EXPECT_EQ(Take(), (Lines{"Knob:BeginDrag", "Knob:Drag"}));
    driver.Step();
    EXPECT_TRUE(Take().empty()) << "no drag while the pointer holds still";
    driver.Step();
    EXPECT_EQ(Take(), (Lines{"Knob:Drag"}));
    // From (70, 50) to (90, 60): the delta is measured from the last position, not from the press.
    EXPECT_EQ(knob->lastDelta, Vector2(20, 10));
    driver.Step();
    // The knob took both the press and the drag, and the pointer is still over it at (90, 60), so
    // the release counts as a click as well.
    EXPECT_EQ(Take(), (Lines{"Knob:Up", "Knob:Click", "Knob:EndDrag"}));
}

// The button takes the press, so List logs no Down. The drag goes past the button to List, which
// handles drags, and that cancels the press: the button is no longer pressed while the pointer is
// still down, and the release brings List only the end of the drag.
TEST_F(UISystemTest, DraggingAParentTakesThePressAwayFromTheChild) {
    Journal* list = Target("List", canvas->transform(), {0, 0}, {300, 600});
    Image* item = MakeImage("Item", list->transform(), {0, 0}, {300, 100});
    auto* button = item->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    script->Press(0, {50, 50}).Wait().Move(0, {50, 150}).Wait();
    driver.Step(2);
    EXPECT_FALSE(button->isPressed());
    script->Release(0);
    driver.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Take(), (Lines{"List:BeginDrag", "List:Drag", "List:EndDrag"}));
}

TEST_F(UISystemTest, ButtonClicksOnlyWhenInteractable) {
    Image* image = MakeImage("Buy", canvas->transform(), {0, 0}, {200, 100});
    auto* button = image->gameObject().AddComponent<Button>();
    // As first sibling it lies under the button, and it would log the press if the button let it
    // through.
    Target("Behind", canvas->transform(), {0, 0}, {10, 10})->transform().SetAsFirstSibling();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    // Press and release are played in separate steps here, so that the pressed state can be read
    // between them.
    script->Press(0, {5, 5});
    driver.Step();
    EXPECT_TRUE(button->isPressed());
    script->Release(0);
    driver.Step();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 1);

    // A canvas group that is not interactable lets the pointer through to what lies behind it; a
    // button in the same state keeps it.
    button->SetInteractable(false);
    Tap({5, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Take().empty()) << "a disabled button still catches the pointer";
}

TEST_F(UISystemTest, PointerOverUIIsKnownPerPointer) {
    MakeImage("Panel", canvas->transform(), {0, 0}, {100, 100});
    // Without a wait both presses arrive in the same frame. Pointer 7 is not used at all and
    // counts as not over the UI.
    script->Press(0, {50, 50}).Press(1, {500, 500});
    driver.Step();
    EXPECT_TRUE(engine.ui().IsPointerOverUI(0));
    EXPECT_FALSE(engine.ui().IsPointerOverUI(1));
    EXPECT_FALSE(engine.ui().IsPointerOverUI(7));
    // A raycast takes a screen point and needs no pointer there.
    EXPECT_NE(engine.ui().Raycast({10, 10}), nullptr);
}

TEST_F(UISystemTest, AThrowingHandlerIsLoggedAndInputGoesOn) {
    LogCapture log;
    Image* image = MakeImage("Broken", canvas->transform(), {0, 0}, {100, 100});
    // The exception leaves the listener in the middle of input dispatch. It has to be caught on
    // the way, or the first tap would end the test.
    image->gameObject().AddComponent<Button>()->onClick.Add([] { throw std::runtime_error("boom"); });
    Target("Fine", canvas->transform(), {200, 0}, {100, 100});
    Tap({50, 50});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    Tap({250, 50});
    EXPECT_EQ(Take(), (Lines{"Fine:Down", "Fine:Up", "Fine:Click"}));
}

}  // namespace
}  // namespace engine
