/*
 * Raises the building from the tunables: the street, the ground floor's decor and windows, then
 * each storey. For a storey the stairs come first, because Stairs returns the hole that the floor
 * must leave open; the floor is then laid as four slabs around it, and walls and decor follow.
 * Pieces are placed in world coordinates under unscaled parents, so a parent's position does not
 * shift them. Visible boxes, physics colliders and navigation parts are added separately, and some
 * pieces get only part of the set. A storey whose id matches a place is finally tied to it by a
 * BuyView.
 */
#include "game/hotel/HotelStoreys.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavFloor.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/hotel/HotelPlaces.h"
#include "game/hotel/HotelTunables.h"
#include "game/hotel/StairsLink.h"
#include "game/places/Place.h"
#include "game/ui/BuyView.h"

namespace hotel {

namespace {

using engine::Color;
using engine::Vector3;

engine::GameObject* Box(engine::Engine& engine, const char* name, engine::Transform& parent, Vector3 center,
                        Vector3 size, Color color, bool solid) {
    engine::GameObject* box = engine.CreateGameObject(name, &parent);
    // `center` is a world position, even though the box has a parent. The size goes in as local
    // scale, which is right only while the parents are unscaled.
    box->transform().SetPosition(center);
    box->transform().SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(*box, engine::PrimitiveType::Box, color)->SetStatic(true);
    if (solid) {
        box->AddComponent<engine::BoxCollider>();
        box->AddComponent<engine::NavObstacle>();
    }
    return box;
}

// A walkable slab whose top is at `top`, spanning [min, max] in x and z.
void Slab(engine::Engine& engine, engine::Transform& parent, float top, float thickness, float minX,
          float maxX, float minZ, float maxZ, Color color) {
    // Drops strips that are empty, too thin or negative, as happens when a stair hole reaches the
    // edge of the building.
    if (maxX - minX < 0.05f || maxZ - minZ < 0.05f) return;
    // The thickness hangs below `top`: a top of 4 with a thickness of 0.3 puts the centre at 3.85
    // and the underside at 3.7.
    const Vector3 center{(minX + maxX) * 0.5f, top - thickness * 0.5f, (minZ + maxZ) * 0.5f};
    engine::GameObject* slab = engine.CreateGameObject("Slab", &parent);
    slab->transform().SetPosition(center);
    slab->transform().SetLocalScale({maxX - minX, thickness, maxZ - minZ});
    engine::MeshRenderer::AddPrimitive(*slab, engine::PrimitiveType::Box, color)->SetStatic(true);
    slab->AddComponent<engine::BoxCollider>();
    // A separate, unscaled object on the top surface, because NavFloor is given the full width and
    // depth itself and the slab's scale must not enter into it.
    engine::GameObject* walkable = engine.CreateGameObject("Walkable", &parent);
    walkable->transform().SetPosition({center.x, top, center.z});
    walkable->AddComponent<engine::NavFloor>()->SetSize(maxX - minX, maxZ - minZ);
}

// Windows along a wall from `from` to `to` (at the wall's inner face), `spacing` apart.
void Windows(engine::Engine& engine, engine::Transform& parent, const HotelTunables::Building& b,
             Vector3 from, Vector3 to, float base) {
    const Vector3 span = to - from;
    const float length = span.magnitude();
    // Past this check the count is at least 1 and the length is above zero, so neither division
    // below can fail. A spacing of 0.1 or less means no windows.
    if (length < b.windowSpacing || b.windowSpacing <= 0.1f) return;
    const int count = static_cast<int>(std::floor(length / b.windowSpacing));
    const Vector3 along = span / length;
    const bool alongX = std::fabs(along.x) > 0.5f;
    const Vector3 size = alongX ? Vector3(b.windowWidth, 1.3f, 0.06f) : Vector3(0.06f, 1.3f, b.windowWidth);
    // The leftover length is shared out, so windows stand at least the spacing apart. A wall of 18
    // with spacing 4 gets 4 windows, 4.5 apart, at 2.25, 6.75, 11.25 and 15.75.
    const float step = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // The extra half step centres each window in its share of the wall. With a height of 1.3
        // around 1.55, the glass runs from 0.9 to 2.2 above the floor.
        const Vector3 at =
            from + along * (step * (static_cast<float>(i) + 0.5f)) + Vector3(0, base + 1.55f, 0);
        Box(engine, "Window", parent, at, size, b.windowColor, false);
    }
}

// The outer walls of a storey whose floor is at `base`: high with windows at the back and sides, low at
// the front; the ground floor keeps its own walls, so only its windows are added.
void Walls(engine::Engine& engine, engine::Transform& parent, const HotelTunables& t, float base, bool ground,
           bool roof) {
    const HotelTunables::Building& b = t.building;
    const float hx = t.groundFloor.width * 0.5f, hz = t.groundFloor.depth * 0.5f, th = b.wallThickness;
    // Half the wall reaches its inner face; 0.04 more leaves the 0.06 thick window 0.01 clear of
    // it, so their faces do not coincide and flicker.
    const float inset = th * 0.5f + 0.04f;
    if (!roof) {
        // Runs stop 1 unit short of the corners. The front gets no windows.
        Windows(engine, parent, b, {-hx + 1, 0, hz - inset}, {hx - 1, 0, hz - inset}, base);
        Windows(engine, parent, b, {-hx + inset, 0, -hz + 1}, {-hx + inset, 0, hz - 1}, base);
        Windows(engine, parent, b, {hx - inset, 0, -hz + 1}, {hx - inset, 0, hz - 1}, base);
    }
    if (ground) return;
    // On a roof all four walls take the low front height and form a parapet.
    const float front = b.frontWallHeight, h = roof ? front : b.wallHeight;
    Box(engine, "WallNorth", parent, {0, base + h * 0.5f, hz}, {t.groundFloor.width, h, th}, b.wallColor,
        true);
    Box(engine, "WallWest", parent, {-hx, base + h * 0.5f, 0}, {th, h, t.groundFloor.depth}, b.wallColor,
        true);
    Box(engine, "WallEast", parent, {hx, base + h * 0.5f, 0}, {th, h, t.groundFloor.depth}, b.wallColor,
        true);
    Box(engine, "WallSouth", parent, {0, base + front * 0.5f, -hz}, {t.groundFloor.width, front, th},
        b.wallColor, true);
}

// Steps from `bottom` up to `top` (level margins kept clear at both ends), their navigation link, and
// the hole they need in the slab above.
struct Hole {
    // World bounds, compared directly with the edges of the building when the floor is cut.
    float minX, maxX, minZ, maxZ;
};
Hole Stairs(engine::Engine& engine, engine::Transform& parent, const HotelTunables::Building& b,
            Vector3 bottom, Vector3 top) {
    // The stairs run along z in either direction; `sign` keeps both margins on the inner side of
    // the two ends.
    const float dz = top.z - bottom.z, sign = dz < 0 ? -1.0f : 1.0f;
    const float start = bottom.z + sign * b.stairsMargin, end = top.z - sign * b.stairsMargin;
    const int steps = std::max(1, b.stairsSteps);
    // From z 0 to 6 with margin 1, climbing 4 in 8 steps, the steps fill z 1 to 5 with a rise and
    // run of 0.5. Going the other way `run` is negative, hence the absolute value in the box size.
    const float rise = (top.y - bottom.y) / static_cast<float>(steps),
                run = (end - start) / static_cast<float>(steps);
    const float x = (bottom.x + top.x) * 0.5f;
    for (int i = 0; i < steps; ++i) {
        // Each step is a full column standing on the lower level, so no gap shows beneath it, and
        // the last one reaches the upper level exactly.
        const float height = rise * static_cast<float>(i + 1);
        engine::GameObject* step =
            Box(engine, "Step", parent,
                {x, bottom.y + height * 0.5f, start + run * (static_cast<float>(i) + 0.5f)},
                {b.stairsWidth, height, std::fabs(run)}, b.stairsColor, false);
        // Steps block navigation but have no collider: crossing them is left to the link, and
        // standing on them to the ramp.
        step->AddComponent<engine::NavObstacle>();
    }
    // The worker walks up a ramp through the front edges of the steps: treads narrower than its body
    // would catch it on every edge.
    const Vector3 foot{x, bottom.y + rise, start}, head{x, top.y, end};
    const Vector3 along = (head - foot).normalized();
    const engine::Quaternion slope = engine::Quaternion::LookRotation(along, Vector3::up());
    const float thickness = 0.2f;
    engine::GameObject* ramp = engine.CreateGameObject("StairsRamp", &parent);
    // Shifted down by half its thickness along its own up direction, so that the ramp's upper
    // face, not its middle, lies on the line from foot to head.
    ramp->transform().SetPosition((foot + head) * 0.5f - slope * Vector3::up() * (thickness * 0.5f));
    ramp->transform().SetRotation(slope);
    ramp->AddComponent<engine::BoxCollider>(Vector3(b.stairsWidth, thickness, (head - foot).magnitude()));
    // The link joins the outer points, beyond the margins, where there is level floor at both
    // ends.
    auto* link = engine.CreateGameObject("StairsLink", &parent)->AddComponent<StairsLink>();
    link->_bottom = bottom;
    link->_top = top;
    // The opening covers just the steps. The margin at the top stays slab and serves as the
    // landing.
    return {x - b.stairsWidth * 0.5f, x + b.stairsWidth * 0.5f, std::min(start, end), std::max(start, end)};
}

}  // namespace

void HotelStoreys::Build(engine::Engine& engine, const HotelTunables& t,
                         const std::map<std::string, Place*>& places) {
    const HotelTunables::Building& b = t.building;
    engine::GameObject* street = engine.CreateGameObject("Street");
    // The street's centre height is used as its surface, with the thickness below it.
    Slab(engine, street->transform(), b.streetCenter.y, b.streetSize.y,
         b.streetCenter.x - b.streetSize.x * 0.5f, b.streetCenter.x + b.streetSize.x * 0.5f,
         b.streetCenter.z - b.streetSize.z * 0.5f, b.streetCenter.z + b.streetSize.z * 0.5f, b.streetColor);
    engine::GameObject* ground = engine.CreateGameObject("GroundDecor");
    HotelPlaces::Furnish(engine, ground->transform(), b.groundDecor);
    Walls(engine, ground->transform(), t, 0, true, false);

    const float hx = t.groundFloor.width * 0.5f, hz = t.groundFloor.depth * 0.5f;
    for (const HotelTunables::Storey& storey : b.storeys) {
        const std::string name = storey.id.empty() ? "Storey " + std::to_string(storey.height) : storey.id;
        engine::GameObject* holder = engine.CreateGameObject(name);
        // The stairs stand on the storey below and are seen from there; the rest only from the storey.
        engine::GameObject* content = engine.CreateGameObject("Content", &holder->transform());
        engine::GameObject* stairs = engine.CreateGameObject("Stairs", &content->transform());
        // Set before the steps are added, because moving a parent afterwards would carry its
        // children along.
        stairs->transform().SetPosition({0, storey.stairsBottom.y, 0});
        const Hole hole = Stairs(engine, stairs->transform(), b, storey.stairsBottom, storey.stairsTop);
        engine::GameObject* floor = engine.CreateGameObject("Floor", &content->transform());
        floor->transform().SetPosition({0, storey.height, 0});
        engine::Transform& level = floor->transform();
        const float top = storey.height, th = b.slabThickness;
        // Two strips run the full depth beside the hole, and two short ones fill its own width in
        // front and behind. In a 20 by 16 building with a hole at x 6 to 8 and z 1 to 5, they are
        // x -10 to 6, x 8 to 10, then z -8 to 1 and z 5 to 8.
        Slab(engine, level, top, th, -hx, hole.minX, -hz, hz, storey.floorColor);
        Slab(engine, level, top, th, hole.maxX, hx, -hz, hz, storey.floorColor);
        Slab(engine, level, top, th, hole.minX, hole.maxX, -hz, hole.minZ, storey.floorColor);
        Slab(engine, level, top, th, hole.minX, hole.maxX, hole.maxZ, hz, storey.floorColor);
        Walls(engine, level, t, top, false, storey.roof);
        HotelPlaces::Furnish(engine, level, storey.decor);
        // A storey without an id has no place to wait for, so it gets no BuyView and is there from
        // the start.
        if (storey.id.empty()) continue;
        auto it = places.find(storey.id);
        if (it == places.end()) {
            engine::Log::Error("Hotel data: storey \"" + storey.id +
                               "\" is not a place of the hotel; it stands from the start");
            continue;
        }
        // The view sits on the holder and switches `content`, the child with stairs and floor, so
        // hiding the storey does not switch off the view itself.
        auto* view = holder->AddComponent<BuyView>();
        view->_place = it->second;
        view->_buyViewAction = BuyViewAction::ShowOnBuy;
        view->Model = content;
    }
}

}  // namespace hotel
