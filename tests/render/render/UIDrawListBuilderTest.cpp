/*
 * Builds small UI scenes in an engine without a window and checks the geometry that comes out.
 * Each fixture test adds elements under a canvas, steps the driver so that layout and input take
 * effect, then runs the builder into one reused list and inspects its vertices, indices and
 * commands. Pointer input comes from a scripted source. Expected positions are taken from the
 * elements' own screen rects, so the checks compare layout with drawn output. The last test needs
 * no scene and samples the sprite atlas directly.
 */
#include "engine/render/UIDrawListBuilder.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// One atlas for the whole suite: painting the sprites and baking the font takes a moment.
const UIAtlas& SharedAtlas() {
    // Constructed on the first call and kept until the program ends, so it outlives every
    // fixture's builder.
    static const UIAtlas atlas;
    return atlas;
}

class UIDrawListBuilderTest : public ::testing::Test {
protected:
    // The script's screen size must match the size passed in Build(), because tests compare
    // screenRect() values with vertex positions directly.
    UIDrawListBuilderTest() : driver(engine), builder(SharedAtlas()) {
        engine.input().AddSource(script);
        script->SetScreenSize({1080, 1920});
        canvasRect = RectTransform::Create(engine, "Canvas");
        canvasRect->gameObject().AddComponent<Canvas>();
    }

    // Without a parent the element goes under the fixture's canvas; the world-space test passes
    // its own canvas instead.
    RectTransform* Element(const char* name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        RectTransform* rect = RectTransform::Create(engine, name, parent ? parent : canvasRect);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }
    Image* AddImage(RectTransform* rect, std::string_view sprite = {}, Color color = Color::white()) {
        auto* image = rect->gameObject().AddComponent<Image>();
        image->SetSprite(std::string(sprite));
        image->SetColor(color);
        return image;
    }
    // Returns the fixture's own list, which the next call refills. Copy out any value that has to
    // be compared across two builds, as the colour checks do.
    const UIDrawList& Build() {
        builder.Build(engine, {1080, 1920}, list);
        return list;
    }
    // The screen bounds of the vertices list[first, first + count).
    Rect Bounds(size_t first, size_t count) const {
        // Starts with inverted extremes so the first vertex replaces both. Depth is ignored, and
        // the range must be non-empty and lie inside the list.
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (size_t i = first; i < first + count; ++i) {
            Vector3 p = list.vertices[i].position;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return Rect::MinMax(lo, hi);
    }

    // Declared before the driver, which takes a reference to it on construction; members are
    // initialised in declaration order.
    Engine engine;
    HeadlessDriver driver;
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    UIDrawListBuilder builder;
    UIDrawList list;
    RectTransform* canvasRect = nullptr;
};

TEST_F(UIDrawListBuilderTest, DrawsAWholeCanvasInOneCallWhereItsRectsAre) {
    RectTransform* panel = Element("Panel", {100, 200}, {300, 150});
    AddImage(panel, {}, Color(0.2f, 0.4f, 0.6f));
    AddImage(Element("Icon", {-300, 0}, {100, 100}), SpriteLibrary::kCoffee);
    auto* label = Element("Label", {0, -300}, {600, 100})->gameObject().AddComponent<Text>();
    label->SetText("Hello");
    label->SetFontSize(40);
    driver.Step(2);

    const UIDrawList& out = Build();
    ASSERT_EQ(out.DrawCallCount(), 1);
    EXPECT_FALSE(out.commands[0].worldSpace);
    // Four vertices for the panel, four for the icon and four for each of the five letters, 28 in
    // all. The fixed ranges read below depend on this layout, hence the assert.
    ASSERT_EQ(out.vertices.size(), 4u + 4u + 5u * 4u);
    const Rect panelRect = Bounds(0, 4);
    const Rect expected = panel->screenRect();
    EXPECT_NEAR(panelRect.x, expected.x, 0.01f);
    EXPECT_NEAR(panelRect.y, expected.y, 0.01f);
    EXPECT_NEAR(panelRect.width, expected.width, 0.01f);
    EXPECT_NEAR(panelRect.height, expected.height, 0.01f);
    EXPECT_EQ(out.vertices[0].color, Color32::FromColor({0.2f, 0.4f, 0.6f, 1.0f}));
    // A plain rectangle samples the atlas' white patch.
    EXPECT_EQ(SharedAtlas().PixelAt(out.vertices[0].u, out.vertices[0].v), 0xFFFFFFFFu);
    // Skips the eight vertices of the panel and icon, leaving the 20 of the text.
    const Rect textRect = Bounds(8, 20);
    EXPECT_TRUE(label->rectTransform()->screenRect().Contains(textRect.center()));
}

TEST_F(UIDrawListBuilderTest, ShowsPressedAndDisabledLooksAndCanvasGroupAlpha) {
    RectTransform* buttonRect = Element("Button", {0, 0}, {300, 120});
    AddImage(buttonRect, SpriteLibrary::kRounded, Color(1.0f, 0.6f, 0.2f));
    auto* button = buttonRect->gameObject().AddComponent<Button>();
    driver.Step();
    // Held by value, since the later builds overwrite the list it was read from.
    const Color32 normal = Build().vertices.at(0).color;

    const Vector2 center = buttonRect->screenRect().center();
    script->Press(Input::MousePointerId, center);
    driver.Step(2);
    ASSERT_TRUE(button->isPressed());
    const Color32 pressed = Build().vertices.at(0).color;
    EXPECT_LT(pressed.r, normal.r);
    EXPECT_EQ(pressed.a, normal.a);
    script->Release(Input::MousePointerId);
    driver.Step(2);

    button->SetInteractable(false);
    // Built without another step, so the disabled look has to be picked up from the button's state
    // at build time.
    const Color32 disabled = Build().vertices.at(0).color;
    EXPECT_LT(disabled.a, normal.a);
    EXPECT_LT(std::abs(disabled.r - disabled.b), std::abs(normal.r - normal.b)) << "greyed out";

    // Restores the normal look first, so the fade is compared with the same base colour. The group
    // sits on the canvas, so its alpha must reach the button below it.
    button->SetInteractable(true);
    auto* group = canvasRect->gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    const Color32 faded = Build().vertices.at(0).color;
    // Half of 255 is 127.5, so the tolerance accepts rounding either way.
    EXPECT_NEAR(faded.a, 128, 1);
    EXPECT_NEAR(faded.r, normal.r / 2, 1) << "premultiplied";
    group->SetAlpha(0.0f);
    // A fully transparent group must add no geometry at all, not invisible quads.
    EXPECT_EQ(Build().vertices.size(), 0u);
}

TEST_F(UIDrawListBuilderTest, NineSlicesRoundedSpritesSoCornersKeepTheirSize) {
    const Sprite* rounded = SharedAtlas().FindSprite(SpriteLibrary::kRounded);
    ASSERT_NE(rounded, nullptr);
    // With a zero border the corner checks below would say nothing about slicing.
    ASSERT_GT(rounded->border, 0.0f);
    AddImage(Element("Wide", {0, 0}, {800, 100}), SpriteLibrary::kRounded);
    driver.Step();
    const UIDrawList& out = Build();
    // Nine separate quads with no shared vertices; the first one is a corner, which is what
    // Bounds(0, 4) measures.
    EXPECT_EQ(out.vertices.size(), 9u * 4u);
    const Rect corner = Bounds(0, 4);
    EXPECT_NEAR(corner.width, rounded->border, 0.01f);
    EXPECT_NEAR(corner.height, rounded->border, 0.01f);
}

TEST_F(UIDrawListBuilderTest, FillsRadiallyFromTheOriginInTheFillDirection) {
    RectTransform* rect = Element("Ring", {0, 0}, {200, 200});
    Image* ring = AddImage(rect, SpriteLibrary::kRing);
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    driver.Step();
    const Vector2 c = rect->screenRect().center();

    // The expected count is the fill amount in eighths of a turn, rounded up, because the fan is
    // split at the edge midpoints as well as the corners. For example, 0.6 is 4.8 eighths and
    // needs five triangles, while 0.125 ends exactly on a corner and needs one.
    struct Case {
        float amount;
        bool clockwise;
        size_t triangles;
    };
    // From the top, a quarter clockwise crosses the top-right corner: two triangles.
    const Case cases[] = {
        {0.25f, true, 2}, {0.125f, true, 1}, {1.0f, true, 8}, {0.6f, false, 5}, {0.0f, true, 0}};
    for (const Case& k : cases) {
        ring->SetFillAmount(k.amount);
        ring->SetFillClockwise(k.clockwise);
        const UIDrawList& out = Build();
        SCOPED_TRACE(k.amount);
        EXPECT_EQ(out.indices.size(), k.triangles * 3);
        // An empty fill has no vertices, so the reads below would run past the end.
        if (k.triangles == 0) continue;
        // The fan starts at the centre and its first edge point is straight above it.
        EXPECT_NEAR(out.vertices[0].position.x, c.x, 0.01f);
        EXPECT_NEAR(out.vertices[1].position.x, c.x, 0.01f);
        EXPECT_GT(out.vertices[1].position.y, c.y);
        const Vector3 second = out.vertices[2].position;
        EXPECT_EQ(second.x > c.x, k.clockwise) << "sweeps towards the right when clockwise";
    }
}

TEST_F(UIDrawListBuilderTest, FillsHorizontallyFromTheChosenSide) {
    RectTransform* rect = Element("Bar", {0, 0}, {400, 40});
    Image* bar = AddImage(rect);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    driver.Step();
    const Rect full = rect->screenRect();
    // The comma operator refills the list before Bounds() reads it. A quarter of the 400 wide bar
    // is 100, starting at the left edge by default.
    Rect filled = (Build(), Bounds(0, 4));
    EXPECT_NEAR(filled.x, full.x, 0.01f);
    EXPECT_NEAR(filled.width, 100.0f, 0.01f);
    bar->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    filled = (Build(), Bounds(0, 4));
    // With the right origin the right edge stays put and the width is unchanged, so it is the left
    // edge that moves.
    EXPECT_NEAR(filled.xMax(), full.xMax(), 0.01f);
    EXPECT_NEAR(filled.width, 100.0f, 0.01f);
}

TEST_F(UIDrawListBuilderTest, UnknownSpritesAreLoggedOnceAndDrawnPlain) {
    // Must exist before the first build, which is when the error is expected; the second build
    // must not add another.
    LogCapture log;
    AddImage(Element("Odd", {0, 0}, {50, 50}), "icon/unicorn");
    driver.Step();
    Build();
    Build();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "icon/unicorn"));
    EXPECT_EQ(SharedAtlas().PixelAt(list.vertices[0].u, list.vertices[0].v), 0xFFFFFFFFu);
}

TEST_F(UIDrawListBuilderTest, WorldSpaceCanvasesComeFirstInTheirOwnCall) {
    AddImage(Element("Screen", {0, 0}, {100, 100}));
    RectTransform* world = RectTransform::Create(engine, "Label");
    world->gameObject().AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    world->SetSizeDelta({200, 100});
    world->SetPosition({3, 2, 1});
    // Shrinks the 200 by 100 canvas to 2 by 1 world units, and the ring inside it to a 1 unit
    // square.
    world->SetLocalScale({0.01f, 0.01f, 0.01f});
    AddImage(Element("Ring", {0, 0}, {100, 100}, world), SpriteLibrary::kRing);
    driver.Step();

    const UIDrawList& out = Build();
    ASSERT_EQ(out.DrawCallCount(), 2);
    EXPECT_TRUE(out.commands[0].worldSpace);
    EXPECT_FALSE(out.commands[1].worldSpace);
    // Goes through the command's first index rather than assuming where the world-space vertices
    // lie in the list.
    const Vector3 corner = out.vertices[out.indices[out.commands[0].firstIndex]].position;
    // A corner of the ring is half a unit from the canvas position on each axis, so 0.51 admits
    // whichever corner is listed first.
    EXPECT_NEAR(corner.x, 3.0f, 0.51f);
    EXPECT_NEAR(corner.y, 2.0f, 0.51f);
    EXPECT_NEAR(corner.z, 1.0f, 1e-4f);
}

TEST_F(UIDrawListBuilderTest, DrawsTheJoystickOnlyWhileItIsHeld) {
    auto* joystick =
        RectTransform::Create(engine, "Stick", canvasRect)->gameObject().AddComponent<FloatingJoystick>();
    joystick->SetRadius(100);
    driver.Step();
    EXPECT_EQ(Build().vertices.size(), 0u);

    // No release is queued, so the pointer is still down when the list is built.
    script->Press(1, {300, 300}).Wait().Move(1, {350, 300}).Wait();
    driver.Step(3);
    ASSERT_TRUE(joystick->visible());
    const UIDrawList& out = Build();
    // The base quad comes first and the knob second, which puts the knob on top.
    ASSERT_EQ(out.vertices.size(), 8u);
    const float r = joystick->radiusPixels();
    const Rect base = Bounds(0, 4), knob = Bounds(4, 4);
    EXPECT_NEAR(base.width, 2 * r, 0.01f);
    EXPECT_NEAR(base.center().x, joystick->basePosition().x, 0.01f);
    EXPECT_NEAR(knob.center().x, joystick->knobPosition().x, 0.01f);
    EXPECT_LT(knob.width, base.width);
}

TEST(UIAtlas, PaintsEveryLibrarySpriteWithVisibleContent) {
    const UIAtlas& atlas = SharedAtlas();
    ASSERT_TRUE(atlas.font().loaded());
    for (std::string_view id : SpriteLibrary::Ids()) {
        const Sprite* sprite = atlas.FindSprite(id);
        ASSERT_NE(sprite, nullptr) << id;
        int covered = 0;
        // Samples a 16 by 16 grid at cell centres, so no sample falls on the sprite's border, and
        // counts those whose lowest byte is above 128.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                float u = sprite->u0 + (sprite->u1 - sprite->u0) * (static_cast<float>(x) + 0.5f) / 16.0f;
                float v = sprite->v0 + (sprite->v1 - sprite->v0) * (static_cast<float>(y) + 0.5f) / 16.0f;
                covered += (atlas.PixelAt(u, v) & 0xFF) > 128 ? 1 : 0;
            }
        EXPECT_GT(covered, 16) << id << " is nearly empty";
        // The white sprite may fill all 256 samples, so its limit is 257; any other sprite must
        // leave at least one sample uncovered.
        EXPECT_LT(covered, 256 + (id == SpriteLibrary::kWhite ? 1 : 0)) << id;
    }
    EXPECT_EQ(atlas.FindSprite("icon/none"), nullptr);
}

}  // namespace
}  // namespace engine
