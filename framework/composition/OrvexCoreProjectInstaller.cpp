/*
 * Fills the project container with what outlasts single scenes. The overlay and the remote-config
 * service come first, followed by the version, reset and backup controllers, the save properties,
 * the switchable features and finally the project signal hub and pause. Ungated bindings are made
 * directly, and features go through MayBind or RunFeature, which consult the settings. Since the
 * installer is gone after its run, factories capture the engine, the container or plain values,
 * not the installer. The two virtual operations let a derived installer replace the remote-config
 * and ShowAdsRC bindings.
 */
#include "framework/composition/OrvexCoreProjectInstaller.h"

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/balance/UpgradesController.h"
#include "framework/composition/ContainerBindings.h"
#include "framework/controllers/PauseController.h"
#include "framework/controllers/SceneEventProvider.h"
#include "framework/levels/ResetProgressOfLoopedLevelsController.h"
#include "framework/remote/LocalRemoteConfigService.h"
#include "framework/remote/RemoteConfigServiceFetcher.h"
#include "framework/remote/Values/ShowAdsRC.h"
#include "framework/saves/BonusLevelsSaveData.h"
#include "framework/saves/BoostersSaveData.h"
#include "framework/saves/GameComplexityTunerBiasSaveProperty.h"
#include "framework/saves/HapticEnabledSaveProperty.h"
#include "framework/saves/LastRunAppVersionController.h"
#include "framework/saves/LastRunAppVersionSaveProperty.h"
#include "framework/saves/MusicEnabledSaveProperty.h"
#include "framework/saves/SavesBackupController.h"
#include "framework/saves/SoftCurrencyAmountSaveProperty.h"
#include "framework/saves/SoundsEnabledSaveProperty.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/SignalHub.h"
#include "framework/ui/TransitionOverlayManager.h"
#include "framework/ui/UITemplates.h"

namespace OrvexCore::Game::Composition {

namespace {

constexpr int kTransitionSortingOrder = 100;

// The transition overlay's manager on a screen canvas of its own, above everything else.
void BuildTransitionOverlayManager(engine::GameObject& root) {
    // The canvas is a child of the root, while the manager sits on the root itself and is handed
    // the canvas as its container. This keeps the component on the object that the template
    // creates.
    auto* canvas = engine::RectTransform::Create(root.engine(), "TransitionCanvas", &root.transform());
    canvas->gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(kTransitionSortingOrder);
    canvas->gameObject().AddComponent<engine::CanvasScaler>();
    root.AddComponent<Views::UI::TransitionOverlayManager>()->_container = canvas;
}

}  // namespace

OrvexCoreProjectInstaller::OrvexCoreProjectInstaller(engine::Engine& engine) : engine_(&engine) {}

OrvexCoreProjectInstaller::~OrvexCoreProjectInstaller() = default;

// Evaluated on each call, so a game that wants its own settings has to assign the pointer before
// InstallBindings runs.
const Settings::GameCoreSettings& OrvexCoreProjectInstaller::CoreSettings() const {
    return settings ? *settings : Settings::GameCoreSettings::def();
}

std::string OrvexCoreProjectInstaller::Name() const {
    // typeid of the dereferenced object yields the most derived type, so log messages name the
    // game's own installer instead of this base class.
    return engine::TypeNameOf(typeid(*this));
}

bool OrvexCoreProjectInstaller::RunFeature(const std::string& feature, engine::Container& container) const {
    return features.Run(FeatureInstallers::Context::Project, feature, {container, CoreSettings()}, Name());
}

void OrvexCoreProjectInstaller::InstallBindings(engine::Container& container) {
    const Settings::GameCoreSettings& s = CoreSettings();
    // Sets the tween manager to 500 tweens and 250 sequences before any binding is made.
    engine().tweens().SetCapacity(kTweenCapacity, kSequenceCapacity);
    BindTransitionOverlay(container);
    BindRemoteConfigService(container);

    container.Bind<SaveProperties::LastRunAppVersionSaveProperty>().AsSingle().NonLazy();
    container.Bind<Controllers::LastRunAppVersionController>().AsSingle().NonLazy();
    if (FeatureInstallers::MayBind("resetProgressOfLoopedLevels", s, Name()))
        container.Bind<Levels::ResetProgressOfLoopedLevelsController>().AsSingle().NonLazy();
    container.Bind<Controllers::SavesBackupController>().AsSingle().NonLazy();

    container.Bind<Behaviours::SceneEventProvider>().FromNewComponentOnNewGameObject().AsSingle();
    RunFeature("internetConnectionCheck", container);

    BindSaveProperties(container);

    // This outer check also covers the ShowAdsRC binding, which is made directly and so has no
    // check of its own beyond startViaRemoteConfig. With "ads" off, the whole block is skipped,
    // the starter included. The starter runs last, after the bindings for ads, interstitials and
    // ShowAdsRC.
    if (FeatureInstallers::MayBind("ads", s, Name())) {
        RunFeature("ads", container);
        if (FeatureInstallers::MayBind("ads.interstitial", s, Name()))
            RunFeature("ads.interstitial", container);
        if (s.ads.startViaRemoteConfig.value()) BindShowAdsRC(container);
        RunFeature("ads.starter", container);
    }
    // The default controller is bound directly, so it needs this check; RunFeature alone would
    // guard only the feature's registered bindings.
    if (FeatureInstallers::MayBind("upgrades", s, Name())) {
        ContainerBindings::BindDefault<Controllers::UpgradesController>(container);
        RunFeature("upgrades", container);
    }

    // "Project" is the name passed to the hub, not a container id. The scene installer therefore
    // finds this binding through its second lookup, the one without an id.
    container.Bind<OrvexSignals::SignalHub>()
        .FromMethod([] { return std::make_unique<OrvexSignals::SignalHub>("Project"); })
        .AsSingle()
        .NonLazy();
    ContainerBindings::BindDefault<Controllers::PauseController>(container);
}

void OrvexCoreProjectInstaller::BindTransitionOverlay(engine::Container& container) {
    // The overlay's manager finds its overlay among the project's UI templates. Installers do not outlive
    // their run: what they make, the container owns.
    engine::Engine* e = &engine();
    // A store that is already bound is kept, so the templates below share it instead of loading
    // through a second one.
    if (!container.HasBinding<engine::AssetStore>())
        container.Bind<engine::AssetStore>()
            .FromMethod([e] { return std::make_unique<engine::AssetStore>(*e); })
            .AsSingle();
    engine::Container* project = &container;
    container.Bind<Views::UI::UITemplates>()
        .FromMethod([e, project] {
            // The store is resolved when the templates are made, not while binding, so the factory
            // works with whichever store the container ends up with.
            return std::make_unique<Views::UI::UITemplates>(*e, project->Resolve<engine::AssetStore>());
        })
        .AsSingle();
    const std::string& name = CoreSettings().transitionOverlay.manager;
    engine::TemplateLibrary& templates = engine().templates();
    const engine::Template* prefab = templates.Contains(name) ? templates.Find(name) : nullptr;
    // A template registered under the configured name wins. Otherwise the built-in builder is
    // registered under that name, or under "TransitionOverlayManager" when the name is empty. For
    // example, the name "Fade" with no such template registers the builder as "Fade".
    if (!prefab)
        prefab = &templates.Register(name.empty() ? "TransitionOverlayManager" : name,
                                     &BuildTransitionOverlayManager);
    container.Bind<Views::UI::TransitionOverlayManager>()
        .FromComponentInNewPrefab(*prefab)
        .AsSingle()
        .NonLazy();
}

void OrvexCoreProjectInstaller::BindRemoteConfigService(engine::Container& container) {
    // A service bound earlier takes precedence, and the local one is only a fallback. This method
    // does not ask whether the "remoteConfigs" feature is on, so the fetcher below is bound either
    // way.
    if (!container.HasBinding<RemoteConfig::RemoteConfigService>()) {
        std::filesystem::path file = CoreSettings().remoteConfigs.localServiceFile;
        if (file.is_relative()) file = std::filesystem::path(engine().assetsRoot()) / file;
        // The path is worked out now and copied into the factory, which may run after this
        // installer is gone. Here the container owns the service.
        container.Bind<RemoteConfig::RemoteConfigService>()
            .To<RemoteConfig::LocalRemoteConfigService>()
            .FromMethod([file] { return std::make_unique<RemoteConfig::LocalRemoteConfigService>(file); })
            .AsSingle();
    }
    // One fetcher is bound under both types, so the object that gets initialized is the same one
    // that others resolve to fetch with.
    container.Bind<RemoteConfig::Api::IRemoteConfigFetcher, engine::IInitializable>()
        .To<RemoteConfig::RemoteConfigServiceFetcher>()
        .AsSingle()
        .NonLazy();
}

void OrvexCoreProjectInstaller::BindShowAdsRC(engine::Container& container) {
    container.Bind<RemoteConfig::Values::ShowAdsRC>().AsSingle().NonLazy();
}

// Only the soft currency depends on its feature. The bonus-level and booster data are bound even
// when those features are off, so code that asks for them does not depend on the switches.
void OrvexCoreProjectInstaller::BindSaveProperties(engine::Container& container) {
    const Settings::GameCoreSettings& s = CoreSettings();
    if (FeatureInstallers::MayBind("softCurrency", s, Name()))
        ContainerBindings::BindDefault<SaveProperties::SoftCurrencyAmountSaveProperty>(container);
    ContainerBindings::BindDefault<SaveProperties::MusicEnabledSaveProperty>(container);
    ContainerBindings::BindDefault<SaveProperties::SoundsEnabledSaveProperty>(container);
    ContainerBindings::BindDefault<SaveProperties::HapticEnabledSaveProperty>(container);
    // This property and the two data objects after it are bound under their interfaces and their
    // own type together, so both ways of asking lead to one shared instance.
    container
        .Bind<engine::InterfacesOf<SaveProperties::GameComplexityTunerBiasSaveProperty>,
              SaveProperties::GameComplexityTunerBiasSaveProperty>()
        .To<SaveProperties::GameComplexityTunerBiasSaveProperty>()
        .AsSingle();
    container
        .Bind<engine::InterfacesOf<SaveProperties::BonusLevelsSaveData>,
              SaveProperties::BonusLevelsSaveData>()
        .To<SaveProperties::BonusLevelsSaveData>()
        .AsSingle();
    container.Bind<engine::InterfacesOf<SaveProperties::BoostersSaveData>, SaveProperties::BoostersSaveData>()
        .To<SaveProperties::BoostersSaveData>()
        .AsSingle();
}

}  // namespace OrvexCore::Game::Composition
