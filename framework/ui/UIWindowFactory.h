#pragma once

#include <functional>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "framework/controllers/InSceneController.h"
#include "framework/controllers/SceneEventProvider.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/ui/UIWindow.h"
#include "framework/ui/WindowContainer.h"

namespace engine {
class AssetLoad;
class Container;
class Transform;
}  // namespace engine

namespace OrvexCore::Game::Controllers {
class PauseController;
}

namespace OrvexCore::Game::Views::UI {

class OverlayScreenController;
class UITemplates;

// Creates windows from templates through the container, so that they are injected and set up before they
// show: at once from a template, or from an asset of the asset store (by reference or by the id the
// UIWindows settings register), loaded on demand behind an optional loading overlay.
class UIWindowFactory : public Controllers::InSceneController {
public:
    void Inject(engine::Injector& injector) override;

    template <class T>
    T* Create(const engine::Template& prefab, engine::Transform* parent = nullptr) {
        return dynamic_cast<T*>(CreateWindow(prefab, parent));
    }
    template <class T>
    void Create(const std::string& id, std::function<void(T*)> onCreated, bool pause = false) {
        Create<T>(id, nullptr, std::move(onCreated), pause);
    }
    template <class T>
    void Create(const std::string& id, engine::Transform* parent, std::function<void(T*)> onCreated,
                bool pause) {
        if (const auto* ref = FindRef(id))
            Create<T>(engine::AssetReference(ref->assetReference), parent, std::move(onCreated), pause);
    }
    template <class T>
    void Create(const engine::AssetReference& reference, std::function<void(T*)> onCreated,
                bool pause = false) {
        Create<T>(reference, nullptr, std::move(onCreated), pause);
    }
    template <class T>
    void Create(const engine::AssetReference& reference, engine::Transform* parent,
                std::function<void(T*)> onCreated, bool pause) {
        CreateFromAsset(reference, parent, pause,
                        [onCreated = std::move(onCreated)](UIWindow* window) -> bool {
                            T* typed = dynamic_cast<T*>(window);
                            if (typed && onCreated) onCreated(typed);
                            return typed != nullptr;
                        });
    }

    engine::Handle<WindowContainer> windowContainer;
    engine::Container* container = nullptr;
    OverlayScreenController* overlayScreenController = nullptr;
    engine::Handle<Behaviours::SceneEventProvider> eventProvider;
    Controllers::PauseController* pauseController = nullptr;
    UITemplates* templates = nullptr;
    // The UIWindows and OverlayScreens sections; the framework settings asset unless set.
    const Settings::GameCoreSettings* settings = nullptr;

private:
    // The typed check; false when the window is not of the asked type.
    using Typed = std::function<bool(UIWindow*)>;

    const Settings::GameCoreSettings::UIWindowRef* FindRef(const std::string& id) const;
    UIWindow* CreateWindow(const engine::Template& prefab, engine::Transform* parent);
    void CreateFromAsset(const engine::AssetReference& reference, engine::Transform* parent, bool pause,
                         Typed typed);
    void InstantiateLater(const std::string& key, engine::Transform* parent, bool pause, Typed typed);
    void ShowLoading(const std::shared_ptr<engine::AssetLoad>& load);
    void HoldPauseWhileShown(UIWindow& window);
    engine::Transform* Home(engine::Transform* parent) const;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Views::UI
