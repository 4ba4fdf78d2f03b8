/*
 * Sets the arcade up on an engine in two stages. The constructor reads both assets into members,
 * registers the pre-project template and the scene builder, and then creates the project context
 * on top of the pre-project one. Start only asks for the scene by name, and the registered builder
 * fills it with light, cameras, canvas and the scene's context. Callbacks and installers keep
 * `this` or the address of `settings_`, so the object must outlive the engine's use of them.
 */
#include "arcade/ArcadeGame.h"

#include "arcade/ArcadeSceneInstaller.h"
#include "engine/assets/AssetStore.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/cameras/VirtualCameraId.h"
#include "framework/composition/OrvexCorePreProjectInstaller.h"
#include "framework/composition/OrvexCoreProjectInstaller.h"
#include "framework/composition/PreProjectContext.h"
#include "framework/haptics/HapticServiceProjectInstaller.h"
#include "framework/input/EventCatcher.h"
#include "framework/levels/SceneContextRunner.h"
#include "framework/settings/SettingsResources.h"
#include "framework/ui/WindowContainer.h"

namespace arcade {

namespace {

namespace Composition = OrvexCore::Game::Composition;

class ArcadePreProjectInstaller : public Composition::OrvexCorePreProjectInstaller {};

class ArcadeProjectInstaller : public Composition::OrvexCoreProjectInstaller {
public:
    using OrvexCoreProjectInstaller::OrvexCoreProjectInstaller;
};

}  // namespace

ArcadeGame::ArcadeGame(engine::Engine& engine) : engine_(&engine) {
    OrvexCore::Game::Settings::SettingsResources::Shared().SetRoot(engine.assetsRoot());
    engine::AssetStore reader(engine);
    // A null result skips the read, so `settings_` keeps the values it was constructed with; the
    // tuning below follows the same rule.
    if (const nlohmann::json* asset = reader.LoadNow("Arcade/GameCoreSettings"))
        settings_.Read(OrvexCore::Game::Settings::SettingsReader(asset, "Arcade/GameCoreSettings"));
    if (const nlohmann::json* asset = reader.LoadNow("Arcade/Tuning"))
        tuning_.Read(engine::DataReader(asset, {"Data file", "Arcade/Tuning"}));

    engine.templates().Register(Composition::PreProjectContext::ResourcePath,
                                [this](engine::GameObject& root) {
                                    root.AddComponent<Composition::PreProjectContext>();
                                    // The installer gets a pointer, not a copy, so it sees the
                                    // settings read above.
                                    root.AddComponent<ArcadePreProjectInstaller>()->settings = &settings_;
                                });
    // A negative index means the name is not listed yet. If the engine already lists such a scene,
    // that entry stays and BuildScene is not registered again.
    if (engine.sceneList().IndexOf(ArcadeSceneInstaller::kSceneName) < 0)
        engine.sceneList().Add(ArcadeSceneInstaller::kSceneName,
                               [this](engine::Scene& scene) { BuildScene(scene); });

    Composition::PreProjectContext& pre = Composition::PreProjectContext::instance(engine);
    // The pre-project container has to exist first, because the project context takes its address
    // here.
    project_ = std::make_unique<engine::ProjectContext>(engine, &pre.Container());
    pre.AttachTo(*project_);
    project_->AddInstaller<ArcadeProjectInstaller>(engine).settings = &settings_;
    project_->AddInstaller<OrvexCoreModules::OrvexCore::Module::Haptic::HapticServiceProjectInstaller>();
}

// Defined here because the header only forward-declares ProjectContext, and unique_ptr needs the
// complete type to delete it.
ArcadeGame::~ArcadeGame() = default;

void ArcadeGame::Start() {
    engine_->LoadScene(ArcadeSceneInstaller::kSceneName);
}

void ArcadeGame::BuildScene(engine::Scene&) {
    engine::Engine& e = *engine_;
    engine::GameObject* sun = e.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({55.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();
    engine::GameObject* camera = e.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->SetFieldOfView(55.0f);
    camera->AddComponent<engine::CameraBrain>();
    engine::GameObject* vcam = e.CreateGameObject("VCam Main");
    auto* virtualCamera = vcam->AddComponent<engine::VirtualCamera>();
    // This is the starting distance; the level director later requests the same or, for a large
    // maze, a greater one.
    virtualCamera->SetCameraDistance(tuning_.cameraDistance);
    vcam->transform().SetEulerAngles({tuning_.cameraPitch, 0.0f, 0.0f});
    vcam->AddComponent<OrvexCore::Game::Cameras::VirtualCameraId>()->_id = "Main";

    auto* canvasRect = engine::RectTransform::Create(e, "Canvas");
    auto* canvas = canvasRect->gameObject().AddComponent<engine::Canvas>();
    canvasRect->gameObject().AddComponent<engine::CanvasScaler>();
    OrvexCore::Game::Controls::EventCatcher::Create(*canvas);
    auto* windows = engine::RectTransform::Create(e, "Windows", canvasRect);
    // Anchors at opposite corners with no size delta stretch the window layer over the whole
    // canvas.
    windows->SetAnchors({0, 0}, {1, 1});
    windows->SetSizeDelta({0, 0});
    windows->gameObject().AddComponent<OrvexCore::Game::Views::UI::WindowContainer>();

    engine::GameObject* context = e.CreateGameObject("SceneContext");
    auto* installer = context->AddComponent<ArcadeSceneInstaller>();
    // Settings are shared by pointer while the tuning is copied. Both are set before the runner is
    // added, so they are in place whenever it starts installing.
    installer->settings = &settings_;
    installer->tuning = tuning_;
    context->AddComponent<OrvexCore::Game::Levels::SceneContextRunner>();
}

}  // namespace arcade
