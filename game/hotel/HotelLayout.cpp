/*
 * Builds the fixed parts of the hotel scene: sky and sun, the ground floor with its walls and
 * desk, and the main camera. Walls and desk go through Block, so each is drawn, collides and
 * obstructs navigation alike. The ground is split in two: a visible plane that also carries the
 * navigation floor, and an undrawn slab for physics. The ground floor is centred on the origin,
 * and the wall positions follow from that.
 */
#include "game/hotel/HotelLayout.h"

#include "engine/navigation/NavFloor.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "game/hotel/HotelTunables.h"

namespace hotel {

using engine::Color;
using engine::Vector3;

// The centre is the middle of the box, so callers add half the height to stand it on the floor. It
// is marked static and should not be moved afterwards.
engine::GameObject* HotelLayout::Block(engine::Engine& engine, const std::string& name, Vector3 center,
                                       Vector3 size, Color color) {
    engine::GameObject* block = engine.CreateGameObject(name);
    block->transform().SetPosition(center);
    block->transform().SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(*block, engine::PrimitiveType::Box, color)->SetStatic(true);
    block->AddComponent<engine::BoxCollider>();
    block->AddComponent<engine::NavObstacle>();
    return block;
}

void HotelLayout::BuildEnvironment(engine::Engine& engine, const HotelTunables& tunables) {
    const HotelTunables::Environment& look = tunables.environment;
    engine::GameObject* environment = engine.CreateGameObject("Environment");
    auto* settings = environment->AddComponent<engine::RenderSettings>();
    settings->SetAmbientLight(look.ambientLight);
    settings->SetSkybox(engine::RenderSettings::MakeSkyMaterial(look.skyTop, look.skyHorizon));
    engine::GameObject* sun = engine.CreateGameObject("Sun");
    sun->transform().SetEulerAngles(look.sunAngles);
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(look.sunColor);
    light->SetIntensity(look.sunIntensity);
    // Weight zero means no effect at first. HotelAmbience later finds this volume and hands it to
    // the night reaction.
    engine.CreateGameObject("NightVolume")->AddComponent<engine::PostProcessVolume>()->SetWeight(0.0f);
}

void HotelLayout::BuildGroundFloor(engine::Engine& engine, const HotelTunables& tunables) {
    const HotelTunables::GroundFloor& g = tunables.groundFloor;
    const float width = g.width, depth = g.depth, height = g.wallHeight, thick = g.wallThickness;

    engine::GameObject* floor = engine.CreateGameObject("GroundFloor");
    floor->transform().SetLocalScale({width, 1, depth});
    engine::MeshRenderer::AddPrimitive(*floor, engine::PrimitiveType::Plane, g.floorColor)->SetStatic(true);
    // Uses the same width and depth as the plane, so the walkable area matches what is drawn.
    floor->AddComponent<engine::NavFloor>()->SetSize(width, depth);
    engine::GameObject* slab = engine.CreateGameObject("GroundSlab");
    // Half a metre thick and centred at -0.25, its top is at height 0, level with the plane. It
    // reaches one wall thickness beyond the floor on each side.
    slab->transform().SetPosition({0, -0.25f, 0});
    slab->transform().SetLocalScale({width + 2 * thick, 0.5f, depth + 2 * thick});
    slab->AddComponent<engine::BoxCollider>();

    const float hx = width * 0.5f, hz = depth * 0.5f;
    // Walls are centred on the floor's edge, so half their thickness lies inside it.
    Block(engine, "WallNorth", {0, height * 0.5f, hz}, {width, height, thick}, g.wallColor);
    Block(engine, "WallWest", {-hx, height * 0.5f, 0}, {thick, height, depth}, g.wallColor);
    Block(engine, "WallEast", {hx, height * 0.5f, 0}, {thick, height, depth}, g.wallColor);
    // The south wall has the entrance in its middle.
    const float side = (width - g.entranceWidth) * 0.5f;
    // For a width of 20 and an entrance of 4, each piece is 8 long. This one is centred at -6 and
    // covers -10 to -2, its twin covers 2 to 10, and the gap of 4 is the entrance.
    Block(engine, "WallSouthWest", {-hx + side * 0.5f, height * 0.5f, -hz}, {side, height, thick},
          g.wallColor);
    Block(engine, "WallSouthEast", {hx - side * 0.5f, height * 0.5f, -hz}, {side, height, thick},
          g.wallColor);

    const HotelTunables::Desk& desk = g.desk;
    // The desk's position is its point on the floor, hence the half height added.
    Block(engine, "ReceptionDesk", desk.at + Vector3(0, desk.size.y * 0.5f, 0), desk.size, desk.color);
}

engine::GameObject* HotelLayout::BuildMainCamera(engine::Engine& engine, const HotelTunables& tunables) {
    engine::GameObject* main = engine.CreateGameObject("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>()->SetFieldOfView(tunables.worker.fieldOfView);
    // No position is set here; the brain gets only its default blend.
    main->AddComponent<engine::CameraBrain>()->SetDefaultBlend(tunables.worker.cameraBlend);
    return main;
}

}  // namespace hotel
