/*
 * Paints the built-in sprites from code, in coordinates where the picture spans 0 to 1 and greater
 * y is higher up. One table maps each id to its painter; Paint looks the id up and Ids lists the
 * same table, so the two cannot disagree. Within a painter, later shapes cover earlier ones, so
 * the order of calls is part of the drawing.
 */
#include "engine/render/SpriteLibrary.h"

#include <functional>
#include <map>

#include "engine/render/SpritePainter.h"

namespace engine {

namespace {

using Painter = std::function<void(SpritePainter&)>;

// Shared by the rounded sprite and Border, so that the sliced border follows the corner.
constexpr float kRoundedCorner = 0.22f;

void Towel(SpritePainter& p) {
    p.RoundedRect({0.12f, 0.2f}, {0.88f, 0.8f}, 0.08f, Color(0.42f, 0.72f, 0.95f));
    // The darker fold lies over the full-width body, which fills in behind its rounded left
    // corners. The stripes come next to run across both, and the line along x = 0.62 marks the
    // seam last.
    p.RoundedRect({0.62f, 0.2f}, {0.88f, 0.8f}, 0.08f, Color(0.3f, 0.58f, 0.86f));
    p.RoundedRect({0.12f, 0.3f}, {0.88f, 0.36f}, 0.01f, Color(1, 1, 1, 0.9f));
    p.RoundedRect({0.12f, 0.64f}, {0.88f, 0.7f}, 0.01f, Color(1, 1, 1, 0.9f));
    p.Line({0.62f, 0.22f}, {0.62f, 0.78f}, 0.025f, Color(0.2f, 0.42f, 0.7f));
}

void Water(SpritePainter& p) {
    const Color body(0.35f, 0.7f, 1.0f), cap(0.1f, 0.32f, 0.72f);
    p.RoundedRect({0.3f, 0.08f}, {0.7f, 0.66f}, 0.1f, body);
    // The parts overlap so that no gap shows: the body reaches 0.66, the shoulder spans 0.58 to
    // 0.77, the neck starts at 0.72 and the cap at 0.82.
    p.Polygon({{0.3f, 0.58f}, {0.7f, 0.58f}, {0.59f, 0.77f}, {0.41f, 0.77f}}, body);
    p.RoundedRect({0.41f, 0.72f}, {0.59f, 0.84f}, 0.02f, body);
    p.RoundedRect({0.39f, 0.82f}, {0.61f, 0.93f}, 0.03f, cap);
    p.RoundedRect({0.3f, 0.28f}, {0.7f, 0.44f}, 0.01f, Color(1, 1, 1, 0.85f));
    p.Line({0.38f, 0.5f}, {0.38f, 0.6f}, 0.04f, Color(1, 1, 1, 0.55f));
}

void Coffee(SpritePainter& p) {
    const Color cup(0.97f, 0.95f, 0.9f);
    p.Line({0.38f, 0.72f}, {0.42f, 0.88f}, 0.04f, Color(0.7f, 0.7f, 0.7f, 0.7f));
    p.Line({0.54f, 0.72f}, {0.51f, 0.9f}, 0.04f, Color(0.7f, 0.7f, 0.7f, 0.7f));
    p.Ellipse({0.46f, 0.16f}, {0.36f, 0.06f}, Color(0.82f, 0.78f, 0.72f));
    // The handle is a whole ring drawn before the cup; the cup's side then hides its left part,
    // and the shared colour joins them.
    p.Ring({0.72f, 0.42f}, 0.13f, 0.07f, cup);
    p.Polygon({{0.2f, 0.64f}, {0.72f, 0.64f}, {0.64f, 0.18f}, {0.28f, 0.18f}}, cup);
    p.Ellipse({0.46f, 0.64f}, {0.25f, 0.05f}, Color(0.45f, 0.26f, 0.12f));
    p.Line({0.3f, 0.3f}, {0.62f, 0.3f}, 0.05f, Color(0.62f, 0.4f, 0.25f));
}

void Burger(SpritePainter& p) {
    const Color bun(0.95f, 0.67f, 0.3f);
    p.RoundedRect({0.14f, 0.16f}, {0.86f, 0.31f}, 0.06f, Color(0.9f, 0.6f, 0.26f));
    p.RoundedRect({0.12f, 0.31f}, {0.88f, 0.44f}, 0.06f, Color(0.45f, 0.24f, 0.12f));
    // The cheese hangs from 0.47 down to 0.38, over the patty that ends at 0.44. The lettuce and
    // the top bun then cover its upper edge.
    p.Polygon({{0.12f, 0.47f}, {0.88f, 0.47f}, {0.72f, 0.38f}, {0.3f, 0.38f}}, Color(1.0f, 0.82f, 0.2f));
    p.RoundedRect({0.1f, 0.44f}, {0.9f, 0.51f}, 0.035f, Color(0.38f, 0.75f, 0.25f));
    p.HalfCircle({0.5f, 0.5f}, 0.38f, true, bun);
    for (Vector2 seed :
         {Vector2(0.36f, 0.7f), Vector2(0.52f, 0.77f), Vector2(0.64f, 0.66f), Vector2(0.46f, 0.62f)})
        p.Ellipse(seed, {0.03f, 0.018f}, Color(1.0f, 0.96f, 0.85f));
}

void CleaningTool(SpritePainter& p) {
    p.Line({0.74f, 0.92f}, {0.44f, 0.34f}, 0.07f, Color(0.72f, 0.52f, 0.3f));
    p.RoundedRect({0.2f, 0.26f}, {0.64f, 0.38f}, 0.05f, Color(0.2f, 0.45f, 0.85f));
    for (int i = 0; i < 6; ++i) {
        // Six bristles run from x = 0.24 to 0.24 + 5 * 0.072 = 0.6, within the head's 0.2 to 0.64.
        // They start at 0.28, just above the head's lower edge, so they join it.
        float x = 0.24f + static_cast<float>(i) * 0.072f;
        p.Line({x, 0.28f}, {x - 0.03f, 0.08f}, 0.05f, Color(0.9f, 0.92f, 0.96f));
    }
}

void Bill(SpritePainter& p) {
    const Color green(0.36f, 0.74f, 0.36f), dark(0.22f, 0.55f, 0.26f);
    p.RoundedRect({0.06f, 0.24f}, {0.94f, 0.76f}, 0.06f, green);
    // The dark frame is what remains visible between two filled rectangles: from 0.13 to 0.16, so
    // 0.03 wide.
    p.RoundedRect({0.13f, 0.31f}, {0.87f, 0.69f}, 0.04f, dark);
    p.RoundedRect({0.16f, 0.34f}, {0.84f, 0.66f}, 0.03f, green);
    p.Circle({0.5f, 0.5f}, 0.13f, Color(0.86f, 0.96f, 0.8f));
    p.Ring({0.5f, 0.5f}, 0.13f, 0.1f, dark);
    p.Line({0.5f, 0.42f}, {0.5f, 0.58f}, 0.04f, dark);
    for (Vector2 dot : {Vector2(0.24f, 0.42f), Vector2(0.76f, 0.58f)}) p.Circle(dot, 0.035f, dark);
}

void Arrow(SpritePainter& p) {
    const std::vector<Vector2> shape{{0.5f, 0.94f},  {0.9f, 0.52f},  {0.65f, 0.52f}, {0.65f, 0.08f},
                                     {0.35f, 0.08f}, {0.35f, 0.52f}, {0.1f, 0.52f}};
    const Color outline(0.75f, 0.38f, 0.05f);
    // The modulo closes the loop from the last corner to the first. Filling afterwards covers the
    // inner side of the strokes and leaves an even outline outside the shape.
    for (size_t i = 0; i < shape.size(); ++i) p.Line(shape[i], shape[(i + 1) % shape.size()], 0.07f, outline);
    p.Polygon(shape, Color(1.0f, 0.84f, 0.18f));
}

// Built on the first call and kept for the rest of the program. The keys are views, so the id
// constants must live as long as the table.
const std::map<std::string_view, Painter>& Painters() {
    static const std::map<std::string_view, Painter> painters{
        {SpriteLibrary::kWhite,
         [](SpritePainter& p) {
             // The rectangle reaches well past the picture, so no border pixel is only partly
             // covered.
             p.RoundedRect({-1, -1}, {2, 2}, 0, Color::white());
         }},
        {SpriteLibrary::kCircle,
         [](SpritePainter& p) {
             p.Circle({0.5f, 0.5f}, 0.48f, Color::white());
         }},
        {SpriteLibrary::kRing,
         [](SpritePainter& p) {
             p.Ring({0.5f, 0.5f}, 0.48f, 0.38f, Color::white());
         }},
        {SpriteLibrary::kRounded,
         [](SpritePainter& p) {
             p.RoundedRect({0.01f, 0.01f}, {0.99f, 0.99f}, kRoundedCorner, Color::white());
         }},
        {SpriteLibrary::kJoystickBase,
         [](SpritePainter& p) {
             p.Circle({0.5f, 0.5f}, 0.47f, Color(1, 1, 1, 0.22f));
             p.Ring({0.5f, 0.5f}, 0.48f, 0.43f, Color(1, 1, 1, 0.85f));
         }},
        {SpriteLibrary::kJoystickKnob,
         [](SpritePainter& p) {
             // The smaller white disc leaves a grey rim 0.06 wide.
             p.Circle({0.5f, 0.5f}, 0.48f, Color(0.85f, 0.85f, 0.88f));
             p.Circle({0.5f, 0.5f}, 0.42f, Color::white());
         }},
        {SpriteLibrary::kTowel, Towel},
        {SpriteLibrary::kWater, Water},
        {SpriteLibrary::kCoffee, Coffee},
        {SpriteLibrary::kBurger, Burger},
        {SpriteLibrary::kCleaningTool, CleaningTool},
        {SpriteLibrary::kBill, Bill},
        {SpriteLibrary::kArrow, Arrow},
    };
    return painters;
}

}  // namespace

// Ids come out in the map's sorted order, not in the order they are written above.
const std::vector<std::string_view>& SpriteLibrary::Ids() {
    static const std::vector<std::string_view> ids = [] {
        std::vector<std::string_view> out;
        for (const auto& [id, painter] : Painters()) out.push_back(id);
        return out;
    }();
    return ids;
}

float SpriteLibrary::Border(std::string_view id, int size) {
    // The corner ends at 0.01 inset + 0.22 = 0.23 of the size, and 0.25 leaves a little room: a 64
    // pixel sprite gets a border of about 16. Other ids get 0.
    return id == kRounded ? (kRoundedCorner + 0.03f) * static_cast<float>(size) : 0.0f;
}

bool SpriteLibrary::Paint(std::string_view id, SpritePainter& painter) {
    auto it = Painters().find(id);
    // An unknown id leaves the painter untouched.
    if (it == Painters().end()) return false;
    it->second(painter);
    return true;
}

}  // namespace engine
