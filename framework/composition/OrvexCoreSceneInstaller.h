#pragma once

#include <memory>
#include <string>

#include "engine/di/InstallerComponent.h"
#include "engine/scene/Handle.h"
#include "framework/composition/FeatureInstallers.h"

namespace engine {
class AssetStore;
class Camera;
class CameraBrain;
}  // namespace engine

namespace OrvexCore::Game::Settings {
class GameCoreSettings;
}

namespace OrvexCore::Game::Views::UI {
class UITemplates;
class WindowContainer;
}  // namespace OrvexCore::Game::Views::UI

namespace OrvexSignals {
class SignalHub;
}

namespace OrvexCore::Game::Composition {

// A game scene's installer, on its scene-context object: the camera, window container and scene name,
// the scene hub under the project's, the scene loader and routines, the virtual cameras, touch
// controls, pop-ups, overlays, flying icons, windows and the scene features, each only as the settings
// switch it on. A game derives its own, naming the scene; the Bind operations are its places to bind
// otherwise.
class OrvexCoreSceneInstaller : public engine::InstallerComponent {
public:
    OrvexCoreSceneInstaller();
    ~OrvexCoreSceneInstaller() override;

    void InstallBindings(engine::Container& container) override;

    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::CameraBrain> _cameraBrain;
    engine::Handle<Views::UI::WindowContainer> _windowContainer;

    // The settings asset unless set.
    const Settings::GameCoreSettings* settings = nullptr;
    FeatureInstallers features = FeatureInstallers::Framework();

    // Found in the parent context: the project hub.
    OrvexSignals::SignalHub* projectHub = nullptr;

protected:
    virtual std::string currSceneName() const = 0;
    // Offered to games; the base installation does not call them.
    virtual void BindFeverController(engine::Container& container);
    virtual void BindLevelWindowController(engine::Container& container);

    virtual void BindSoftCurrency(engine::Container& container);
    virtual void BindSeasons(engine::Container& container);
    virtual void BindThemeController(engine::Container& container);
    virtual void BindJoystick(engine::Container& container);
    virtual void BindSlideControl(engine::Container& container);
    virtual void BindVirtualCameraShake(engine::Container& container);
    virtual void BindUserSettings(engine::Container& container);
    virtual void BindLevelProgress(engine::Container& container);
    virtual void BindFlyingBunchIconsAnimation(engine::Container& container);
    virtual void BindBonusLevels(engine::Container& container);
    virtual bool IsSeasonsProgressEnable() const;

    const Settings::GameCoreSettings& CoreSettings() const;
    std::string Name() const { return TypeName(); }
    bool RunFeature(const std::string& feature, engine::Container& container) const;
    // Whether a feature that needs the scene's event catcher may be bound: logged when the scene has none.
    bool MayBindControl(const std::string& feature, engine::Container& container) const;

private:
    void BindHubs(engine::Container& container);
    void BindEventCatchers(engine::Container& container);
    void BindFeatureInstallers(engine::Container& container);

    std::string sceneName_;
    std::unique_ptr<engine::AssetStore> assets_;
    std::unique_ptr<Views::UI::UITemplates> templates_;
};

}  // namespace OrvexCore::Game::Composition
