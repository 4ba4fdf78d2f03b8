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

void HotelLayout::BuildEnvironment(engine::Engine& engine) {
    engine::GameObject* environment = engine.CreateGameObject("Environment");
    auto* settings = environment->AddComponent<engine::RenderSettings>();
    settings->SetAmbientLight(Color(0.45f, 0.46f, 0.52f));
    settings->SetSkybox(
        engine::RenderSettings::MakeSkyMaterial(Color(0.36f, 0.62f, 0.93f), Color(0.9f, 0.93f, 0.98f)));
    engine::GameObject* sun = engine.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.88f));
    light->SetIntensity(0.85f);
    engine.CreateGameObject("NightVolume")->AddComponent<engine::PostProcessVolume>()->SetWeight(0.0f);
}

void HotelLayout::BuildGroundFloor(engine::Engine& engine, const HotelTunables& t) {
    const float width = t.Number("groundFloor", "width", 24.0f);
    const float depth = t.Number("groundFloor", "depth", 30.0f);
    const float height = t.Number("groundFloor", "wallHeight", 3.0f);
    const float thick = t.Number("groundFloor", "wallThickness", 0.3f);
    const float entrance = t.Number("groundFloor", "entranceWidth", 4.0f);
    const Color wall(0.94f, 0.91f, 0.85f);

    engine::GameObject* floor = engine.CreateGameObject("GroundFloor");
    floor->transform().SetLocalScale({width, 1, depth});
    engine::MeshRenderer::AddPrimitive(*floor, engine::PrimitiveType::Plane, Color(0.84f, 0.78f, 0.68f))
        ->SetStatic(true);
    floor->AddComponent<engine::NavFloor>()->SetSize(width, depth);
    engine::GameObject* slab = engine.CreateGameObject("GroundSlab");
    slab->transform().SetPosition({0, -0.25f, 0});
    slab->transform().SetLocalScale({width + 2 * thick, 0.5f, depth + 2 * thick});
    slab->AddComponent<engine::BoxCollider>();

    const float hx = width * 0.5f, hz = depth * 0.5f;
    Block(engine, "WallNorth", {0, height * 0.5f, hz}, {width, height, thick}, wall);
    Block(engine, "WallWest", {-hx, height * 0.5f, 0}, {thick, height, depth}, wall);
    Block(engine, "WallEast", {hx, height * 0.5f, 0}, {thick, height, depth}, wall);
    // The south wall has the entrance in its middle.
    const float side = (width - entrance) * 0.5f;
    Block(engine, "WallSouthWest", {-hx + side * 0.5f, height * 0.5f, -hz}, {side, height, thick}, wall);
    Block(engine, "WallSouthEast", {hx - side * 0.5f, height * 0.5f, -hz}, {side, height, thick}, wall);

    const Vector3 desk(t.Number("groundFloor", "deskX", 0.0f), 0.55f, t.Number("groundFloor", "deskZ", 2.0f));
    Block(engine, "ReceptionDesk", desk,
          {t.Number("groundFloor", "deskWidth", 4.0f), 1.1f, t.Number("groundFloor", "deskDepth", 1.0f)},
          Color(0.55f, 0.36f, 0.22f));
}

engine::GameObject* HotelLayout::BuildMainCamera(engine::Engine& engine, const HotelTunables& t) {
    engine::GameObject* main = engine.CreateGameObject("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>()->SetFieldOfView(t.Number("worker", "fieldOfView", 50.0f));
    main->AddComponent<engine::CameraBrain>()->SetDefaultBlend(t.Number("worker", "cameraBlend", 0.6f));
    return main;
}

}  // namespace hotel
