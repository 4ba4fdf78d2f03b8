/*
 * Assembles a headless engine, a canvas and the UI services that window tests need. The
 * constructor builds the canvas objects; Start() then creates the scene container, binds those
 * objects and services in it and resolves the window factory. Tests bind project-wide instances
 * before Start(), and afterwards create windows through the factory while stepping the driver. The
 * scene and factory pointers are null until Start() has run.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/controllers/PauseController.h"
#include "framework/controllers/SceneEventProvider.h"
#include "framework/levels/AssetFolder.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/SignalHub.h"
#include "framework/ui/FlyingBunchIconsAnimationController.h"
#include "framework/ui/FlyingBunchIconsAnimationPresenter.h"
#include "framework/ui/OverlayScreenController.h"
#include "framework/ui/PopUpsController.h"
#include "framework/ui/UITemplates.h"
#include "framework/ui/UIWindowFactory.h"
#include "framework/ui/WindowContainer.h"

// A screen canvas with the window container and pop-up containers, and a scene context with the UI
// services, over assets written to a fresh folder.
class UIScene {
public:
    // Config() reads folder.root(), so folder has to be declared, and thus constructed, before
    // engine.
    UIScene() : engine(Config()), driver(engine) {
        canvas = engine::RectTransform::Create(engine, "Canvas");
        canvas->gameObject().AddComponent<engine::Canvas>();
        windows = canvas->gameObject().AddComponent<OrvexCore::Game::Views::UI::WindowContainer>();
        auto* world = engine::RectTransform::Create(engine, "World", canvas);
        forWorld = world->gameObject().AddComponent<OrvexCore::Game::Views::UI::PopUpContainerForWorld>();
        auto* ui = engine::RectTransform::Create(engine, "UI", canvas);
        forUI = ui->gameObject().AddComponent<OrvexCore::Game::Views::UI::PopUpContainerForUI>();
        // Begins with an empty pop-up list, so a test sees just the views it registers itself.
        settings.popUps.views.clear();
    }

    // The scene context is a child of the project's, as a loaded scene's is.
    void Start() {
        namespace UI = OrvexCore::Game::Views::UI;
        // The returned reference is kept as a plain pointer; UIScene does not delete the
        // container. Bindings made in the project container are what let scene services find a
        // test's fakes.
        scene = &project.container().CreateSubContainer("Scene", nullptr, [this](engine::Container& c) {
            c.BindInstance(hub);
            c.BindInstance(assets);
            c.BindInstance(templates);
            c.BindInstance(*windows);
            c.BindInstance(*forWorld);
            c.BindInstance(*forUI);
            c.Bind<OrvexCore::Game::Behaviours::SceneEventProvider>()
                .FromNewComponentOnNewGameObject()
                .AsSingle();
            c.Bind<OrvexCore::Game::Controllers::PauseController>().AsSingle();
            c.Bind<UI::UIWindowFactory>().AsSingle();
            c.Bind<UI::OverlayScreenController>().AsSingle().NonLazy();
            c.Bind<UI::FlyingBunchIconsAnimationController>().AsSingle();
            c.Bind<UI::FlyingBunchIconsAnimationPresenter>().AsSingle();
        });
        factory = &scene->Resolve<UI::UIWindowFactory>();
        // The factory is pointed at this fixture's settings by address, so window entries that a
        // test adds after Start() are still found.
        factory->settings = &settings;
    }
    // Needs Start() first, because scene is null before it. The controller is instantiated rather
    // than bound and resolved, so each call makes another one.
    OrvexCore::Game::Views::UI::PopUpsController& PopUps() {
        auto& popUps = scene->Instantiate<OrvexCore::Game::Views::UI::PopUpsController>();
        return popUps;
    }

    // The order of these members matters: the engine takes its assets root from the folder, and
    // the driver, project, assets and templates are each built on the engine. Destruction runs the
    // other way round, so the engine and its folder go after everything that uses them.
    AssetFolder folder;
    engine::Engine engine;
    engine::HeadlessDriver driver;
    // Hooks the engine so that template instances are injected by the container that makes them.
    engine::ProjectContext project{engine};
    engine::AssetStore assets{engine};
    OrvexCore::Game::Views::UI::UITemplates templates{engine, assets};
    OrvexSignals::SignalHub hub{"Scene"};
    OrvexCore::Game::Settings::GameCoreSettings settings;
    engine::Container* scene = nullptr;
    engine::RectTransform* canvas = nullptr;
    OrvexCore::Game::Views::UI::WindowContainer* windows = nullptr;
    OrvexCore::Game::Views::UI::PopUpContainerForWorld* forWorld = nullptr;
    OrvexCore::Game::Views::UI::PopUpContainerForUI* forUI = nullptr;
    OrvexCore::Game::Views::UI::UIWindowFactory* factory = nullptr;

private:
    // Runs while the members are still being constructed, so it may touch nothing declared after
    // folder.
    engine::EngineConfig Config() const {
        engine::EngineConfig config;
        config.assetsRoot = folder.root();
        return config;
    }
};
