/*
 * Builds a scene's container from objects found in the scene, services taken from the parent
 * context and features chosen by the settings. Scene objects, hubs and shared stores are bound
 * first, because later steps depend on them; the touch controls, for instance, check for a bound
 * event catcher. Most features pass a settings check and then a virtual Bind operation, which a
 * game may override. The installer's feature list and settings are bound last, for the level
 * context to use.
 */
#include "framework/composition/OrvexCoreSceneInstaller.h"

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/runtime/Engine.h"
#include "framework/cameras/MainVCamDistanceController.h"
#include "framework/cameras/VCamMainShakeController.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/cameras/VirtualCameraId.h"
#include "framework/composition/ContainerBindings.h"
#include "framework/composition/SceneLoader.h"
#include "framework/controllers/RoutineRunner.h"
#include "framework/input/CastEventCatcher.h"
#include "framework/input/EventCatcher.h"
#include "framework/input/JoystickController.h"
#include "framework/input/JoystickPresenter.h"
#include "framework/input/RayCastEventCatcher.h"
#include "framework/input/SlideControlController.h"
#include "framework/input/SphereCastEventCatcher.h"
#include "framework/input/SwipeEventCatcher.h"
#include "framework/saves/IsTutorialActiveRuntimeProperty.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/SignalHub.h"
#include "framework/ui/FlyingBunchIconsAnimationController.h"
#include "framework/ui/FlyingBunchIconsAnimationPresenter.h"
#include "framework/ui/LevelEndWindowController.h"
#include "framework/ui/OverlayScreenController.h"
#include "framework/ui/PopUpContainer.h"
#include "framework/ui/PopUpsController.h"
#include "framework/ui/UITemplates.h"
#include "framework/ui/UIWindowFactory.h"
#include "framework/ui/WindowContainer.h"

namespace OrvexCore::Game::Composition {

namespace {

using Context = FeatureInstallers::Context;

// Ends the scene hub's link to the project hub with the scene, so that nothing is forwarded to it after.
class SceneHubLink : public engine::IDisposable {
public:
    SceneHubLink(OrvexSignals::SignalHub& project, OrvexSignals::SignalHub& scene)
        : project_(&project), scene_(&scene) {}
    // Clearing project_ makes a second call do nothing, so the scene hub is removed from its
    // parent once.
    void Dispose() override {
        if (project_ && scene_) project_->RemoveSub(*scene_);
        project_ = nullptr;
    }

private:
    // Neither hub is owned here, so both must still exist when Dispose runs.
    OrvexSignals::SignalHub* project_;
    OrvexSignals::SignalHub* scene_;
};

}  // namespace

OrvexCoreSceneInstaller::OrvexCoreSceneInstaller() = default;

// Defined here because assets_ and templates_ hold types that the header only forward-declares.
// Members are destroyed in reverse order of declaration, so the templates go before the asset
// store they were built with.
OrvexCoreSceneInstaller::~OrvexCoreSceneInstaller() = default;

const Settings::GameCoreSettings& OrvexCoreSceneInstaller::CoreSettings() const {
    return settings ? *settings : Settings::GameCoreSettings::def();
}

bool OrvexCoreSceneInstaller::RunFeature(const std::string& feature, engine::Container& container) const {
    return features.Run(Context::Scene, feature, {container, CoreSettings()}, Name());
}

// Checks the settings first, so a control that is switched off does not log a missing catcher. The
// catcher is looked for in the container, not in the scene, so it has to be bound before this is
// called.
bool OrvexCoreSceneInstaller::MayBindControl(const std::string& feature, engine::Container& container) const {
    if (!FeatureInstallers::MayBind(feature, CoreSettings(), Name())) return false;
    if (container.HasBinding<Controls::EventCatcher>()) return true;
    engine::Log::Error(Name() + ": '" + feature +
                       "' is switched on but needs an EventCatcher in the scene, " + "which it has not; '" +
                       feature + "' is left out.");
    return false;
}

void OrvexCoreSceneInstaller::InstallBindings(engine::Container& container) {
    const Settings::GameCoreSettings& s = CoreSettings();
    engine::Engine& e = engine();
    // References already set on the installer are kept, and only empty ones are searched for. The
    // camera brain is looked for on the main camera's object alone, so the camera has to be
    // settled first.
    if (!_mainCamera) _mainCamera = engine::Camera::Main(e);
    if (!_cameraBrain && _mainCamera)
        _cameraBrain = _mainCamera->gameObject().GetComponent<engine::CameraBrain>();
    if (!_windowContainer) _windowContainer = e.FindObjectOfType<Views::UI::WindowContainer>();
    // Whatever was not found is left unbound, and installation goes on without it.
    if (_mainCamera) container.BindInstance(*_mainCamera);
    if (_cameraBrain) container.BindInstance(*_cameraBrain);
    if (_windowContainer) container.BindInstance(*_windowContainer);

    sceneName_ = currSceneName();
    // Bound under an id, so a plain request for a string does not pick up the scene name.
    container.Bind<std::string>().WithId("CurrSceneName").FromInstance(sceneName_);
    BindHubs(container);

    // The parent's store is preferred. Only when there is none does the installer create its own,
    // which it owns through assets_; the templates below follow the same pattern.
    engine::AssetStore* assets = container.TryResolve<engine::AssetStore>();
    if (!assets) {
        assets_ = std::make_unique<engine::AssetStore>(e);
        assets = assets_.get();
        container.BindInstance(*assets);
    }
    if (!container.HasBinding<Views::UI::UITemplates>()) {
        templates_ = std::make_unique<Views::UI::UITemplates>(e, *assets);
        container.BindInstance(*templates_);
    }

    container.Bind<engine::InterfacesOf<SceneLoader>, SceneLoader>().To<SceneLoader>().AsSingle().NonLazy();
    ContainerBindings::BindDefault<Controllers::RoutineRunner>(container);
    // Each camera id in the scene becomes its own instance binding, so three ids give three
    // bindings of the same type. They are in place before the controllers that follow are bound.
    for (Cameras::VirtualCameraId* id : e.FindObjectsOfType<Cameras::VirtualCameraId>(true))
        container.BindInstance(*id);
    container.Bind<engine::InterfacesOf<Cameras::VirtualCameraController>, Cameras::VirtualCameraController>()
        .To<Cameras::VirtualCameraController>()
        .AsSingle()
        .NonLazy();
    container
        .Bind<engine::InterfacesOf<Cameras::MainVCamDistanceController>,
              Cameras::MainVCamDistanceController>()
        .To<Cameras::MainVCamDistanceController>()
        .AsSingle()
        .NonLazy();

    // The settings check stands outside the virtual call, so an override is not reached when the
    // feature is off and need not repeat the check.
    if (FeatureInstallers::MayBind("softCurrency", s, Name())) BindSoftCurrency(container);
    // This has to come before BindEventCatchers and the joystick and slide controls, since
    // MayBindControl turns them down when no catcher is bound.
    if (Controls::EventCatcher* catcher = e.FindObjectOfType<Controls::EventCatcher>())
        container.BindInstance(*catcher);
    BindEventCatchers(container);
    if (IsSeasonsProgressEnable()) BindSeasons(container);
    if (FeatureInstallers::MayBind("levelProgress", s, Name())) BindLevelProgress(container);
    if (MayBindControl("controls.joystick", container)) BindJoystick(container);
    if (MayBindControl("controls.slideControl", container)) BindSlideControl(container);
    if (FeatureInstallers::MayBind("themes", s, Name())) BindThemeController(container);
    if (FeatureInstallers::MayBind("bonusLevels", s, Name())) BindBonusLevels(container);
    RunFeature("upgrades", container);
    if (FeatureInstallers::MayBind("userSettings", s, Name())) BindUserSettings(container);
    // The controller is bound whether or not the scene has pop-up containers; the world and UI
    // containers are each optional.
    if (FeatureInstallers::MayBind("popUps", s, Name())) {
        container.Bind<Views::UI::PopUpsController>().AsSingle();
        if (auto* world = e.FindObjectOfType<Views::UI::PopUpContainerForWorld>())
            container.BindInstance(*world);
        if (auto* ui = e.FindObjectOfType<Views::UI::PopUpContainerForUI>()) container.BindInstance(*ui);
    }
    RunFeature("revive", container);
    RunFeature("boosters", container);
    if (FeatureInstallers::MayBind("internetConnectionCheck.block", s, Name()))
        RunFeature("internetConnectionCheck.block", container);

    container.Bind<Views::UI::OverlayScreenController>().AsSingle().NonLazy();
    BindFlyingBunchIconsAnimation(container);
    BindVirtualCameraShake(container);
    container.Bind<Views::UI::UIWindowFactory>().AsSingle();
    container.Bind<RuntimeProperties::IsTutorialActiveRuntimeProperty>().AsSingle();
    // Runs after the Bind operations above, so level features that an override has added to the
    // list are already there when it is bound.
    BindFeatureInstallers(container);
}

void OrvexCoreSceneInstaller::BindHubs(engine::Container& container) {
    // An assigned hub is used first, then one bound with the id "Project", then one bound without
    // an id. The last lookup has to happen before the scene's hub is bound below, because that hub
    // is also bound without an id.
    if (!projectHub) projectHub = container.TryResolve<OrvexSignals::SignalHub>("Project");
    if (!projectHub) projectHub = container.TryResolve<OrvexSignals::SignalHub>();
    if (!projectHub) {
        engine::Log::Error(Name() + ": there is no project hub; the scene hub has no parent.");
        // Without a project hub the scene still gets a working hub, so code that asks for one can
        // be built. It has no parent, and therefore no link to dispose of.
        container.Bind<OrvexSignals::SignalHub>()
            .FromMethod([] { return std::make_unique<OrvexSignals::SignalHub>("Scene"); })
            .AsSingle();
        return;
    }
    // Within the scene, the id "Project" leads to the parent hub and a request without an id leads
    // to the scene's own. Code has to pick the right one to reach listeners beyond the scene.
    container.Bind<OrvexSignals::SignalHub>().WithId("Project").FromInstance(*projectHub);
    OrvexSignals::SignalHub& scene = projectHub->CreateSub("Scene");
    container.Bind<OrvexSignals::SignalHub>().FromInstance(scene);
    OrvexSignals::SignalHub* project = projectHub;
    // Nothing asks for the link by name, so it is made NonLazy to exist by the time the scene is
    // disposed of. The factory's reference capture refers to the hub itself, not to the local
    // variable, and so stays valid after this method returns.
    container.Bind<engine::IDisposable>()
        .To<SceneHubLink>()
        .FromMethod([project, &scene] { return std::make_unique<SceneHubLink>(*project, scene); })
        .AsSingle()
        .NonLazy();
}

void OrvexCoreSceneInstaller::BindEventCatchers(engine::Container& container) {
    const Settings::GameCoreSettings::EventCatcher& catcher = CoreSettings().eventCatcher;
    if (MayBindControl("eventCatcher.cast", container)) {
        // Ray and sphere catchers are bound under the same base type, so users do not depend on
        // which one the settings choose. Only one branch runs, which leaves at most one cast
        // catcher from here.
        if (catcher.IsRay()) {
            container.Bind<engine::InterfacesOf<Controls::CastEventCatcher>, Controls::CastEventCatcher>()
                .To<Controls::RayCastEventCatcher>()
                .AsSingle();
        } else if (catcher.IsSphere()) {
            // Copied into a local so that the factory carries the number itself and needs neither
            // the installer nor the settings later.
            const float radius = catcher.radius;
            container.Bind<engine::InterfacesOf<Controls::CastEventCatcher>, Controls::CastEventCatcher>()
                .To<Controls::SphereCastEventCatcher>()
                .FromMethod([radius] { return std::make_unique<Controls::SphereCastEventCatcher>(radius); })
                .AsSingle();
        } else {
            // Falls through without a binding, so anything that requires a CastEventCatcher will
            // not find one from here. The log shows the type as its number.
            engine::Log::Warning(Name() + ": cast type " + std::to_string(static_cast<int>(catcher.type)) +
                                 " is neither a ray nor a sphere; no cast catcher is bound.");
        }
    }
    if (MayBindControl("eventCatcher.swipe", container))
        container.Bind<engine::InterfacesOf<Controls::SwipeEventCatcher>, Controls::SwipeEventCatcher>()
            .To<Controls::SwipeEventCatcher>()
            .AsSingle()
            .NonLazy();
}

void OrvexCoreSceneInstaller::BindFeatureInstallers(engine::Container& container) {
    // The level context runs the level features of the scene's installer, with its settings.
    container.BindInstance(features);
    // The cast only removes const to suit the binding. The object may be the shared default
    // settings, so code that resolves it should treat it as read-only; a change would reach every
    // other user.
    container.Bind<Settings::GameCoreSettings>().FromInstance(
        const_cast<Settings::GameCoreSettings&>(CoreSettings()));
}

void OrvexCoreSceneInstaller::BindFeverController(engine::Container& container) {
    RunFeature("fever", container);
}

void OrvexCoreSceneInstaller::BindLevelWindowController(engine::Container&) {
    // Nothing is bound in the scene container here. The entry is stored for the level context, and
    // its binding goes into the container of the target it is run with. An override should call
    // this before the feature list is bound at the end of InstallBindings.
    features.Add(Context::Level, "levelWindows", [](const FeatureInstallers::Target& target) {
        target.container.Bind<Views::UI::LevelEndWindowController>().AsSingle().NonLazy();
    });
}

// Each part is checked again on its own by Run, so with the currency on and the magnet off, only
// the magnet's bindings are left out.
void OrvexCoreSceneInstaller::BindSoftCurrency(engine::Container& container) {
    RunFeature("softCurrency", container);
    RunFeature("softCurrency.magnet", container);
    RunFeature("softCurrency.scatter", container);
}

void OrvexCoreSceneInstaller::BindSeasons(engine::Container& container) {
    RunFeature("seasons", container);
}

void OrvexCoreSceneInstaller::BindThemeController(engine::Container& container) {
    RunFeature("themes", container);
}

void OrvexCoreSceneInstaller::BindJoystick(engine::Container& container) {
    // Both are created without being asked for, so the joystick works even if no other object
    // depends on it.
    container.Bind<Controls::JoystickController>().AsSingle().NonLazy();
    container.Bind<Controls::JoystickPresenter>().AsSingle().NonLazy();
}

void OrvexCoreSceneInstaller::BindSlideControl(engine::Container& container) {
    // No single scope is requested here, unlike for the joystick pair, so callers should not count
    // on sharing one controller.
    container.Bind<Controls::SlideControlController>();
}

void OrvexCoreSceneInstaller::BindVirtualCameraShake(engine::Container& container) {
    // Not marked NonLazy, in contrast to the camera controllers bound earlier; the same goes for
    // the flying-icon pair.
    container.Bind<Cameras::VCamMainShakeController>().AsSingle();
}

void OrvexCoreSceneInstaller::BindUserSettings(engine::Container& container) {
    RunFeature("userSettings", container);
}

void OrvexCoreSceneInstaller::BindLevelProgress(engine::Container& container) {
    RunFeature("levelProgress", container);
}

void OrvexCoreSceneInstaller::BindFlyingBunchIconsAnimation(engine::Container& container) {
    container.Bind<Views::UI::FlyingBunchIconsAnimationPresenter>().AsSingle();
    container.Bind<Views::UI::FlyingBunchIconsAnimationController>().AsSingle();
}

void OrvexCoreSceneInstaller::BindBonusLevels(engine::Container& container) {
    RunFeature("bonusLevels", container);
}

// A game can override this to hold seasons back. Returning true is not enough to force them on,
// because BindSeasons goes through RunFeature, which consults the settings again.
bool OrvexCoreSceneInstaller::IsSeasonsProgressEnable() const {
    return FeatureInstallers::MayBind("seasons", CoreSettings(), Name());
}

}  // namespace OrvexCore::Game::Composition
