/*
 * Creates windows through the container, either at once from a template or through a posted step
 * from an asset. The asset path loads what is missing, instantiates the template, sets up the
 * pause if asked, announces Created and then hands the window to the caller's callback. The
 * factory or the parent may be gone by the time a delayed creation step runs, so these steps first
 * check the alive_ token and a handle to the parent.
 */
#include "framework/ui/UIWindowFactory.h"

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/routines/Routine.h"
#include "framework/controllers/PauseController.h"
#include "framework/ui/OverlayScreenController.h"
#include "framework/ui/ProgressOverlayScreen.h"
#include "framework/ui/UITemplates.h"
#include "framework/ui/UIWindowSignals.h"

namespace OrvexCore::Game::Views::UI {

using Signals = Misc::OCSgnl::IUIWindowSignals;

void UIWindowFactory::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.TryGet(windowContainer);
    container = &injector.container();
    injector.TryGet(eventProvider);
    injector.TryGet(pauseController);
    injector.Get(templates);
    // Keeps settings assigned before injection.
    if (!settings) settings = &Settings::GameCoreSettings::def();
}

// The first entry with the id wins; on null the caller's onCreated is not called.
const Settings::GameCoreSettings::UIWindowRef* UIWindowFactory::FindRef(const std::string& id) const {
    for (const auto& ref : settings->uiWindows.windows)
        if (ref.id == id) return &ref;
    engine::Log::Error("There is no window template in the UIWindows settings with id: " + id);
    return nullptr;
}

engine::Transform* UIWindowFactory::Home(engine::Transform* parent) const {
    if (parent) return parent;
    return windowContainer ? &windowContainer->transform() : nullptr;
}

UIWindow* UIWindowFactory::CreateWindow(const engine::Template& prefab, engine::Transform* parent) {
    engine::GameObject* object = container->Instantiate(prefab, Home(parent));
    auto* window = object ? object->GetComponent<UIWindow>() : nullptr;
    if (!window) {
        engine::Log::Error("Template '" + prefab.name() + "' makes no window.");
        // Removes the object so that a template without a window leaves nothing behind.
        if (object) container->engine()->Destroy(object);
        return nullptr;
    }
    if (hub) hub->Get<Signals::Created>().Dispatch(window);
    return window;
}

void UIWindowFactory::CreateFromAsset(const engine::AssetReference& reference, engine::Transform* parent,
                                      bool pause, Typed typed) {
    engine::AssetStore& assets = templates->assets();
    const std::string key = reference.runtimeKey();
    // A loaded asset takes the same posted step, without the overlay.
    if (assets.IsLoaded(key)) return InstantiateLater(key, parent, pause, std::move(typed));
    auto load = assets.LoadAsync(reference);
    if (settings->overlayScreens.appearWhenLoadingWindowAsset.value()) ShowLoading(load);
    std::weak_ptr<int> alive = alive_;
    engine::Handle<engine::Transform> home(parent);
    // Tells a parent that was not given from one destroyed since: the first falls back to the
    // window container, the second drops the request.
    const bool hadParent = parent != nullptr;
    load->completed.Add([this, alive, key, home, hadParent, pause, typed](engine::AssetLoad& done) {
        if (alive.expired() || done.failed()) return;
        if (hadParent && !home) return;
        InstantiateLater(key, home.get(), pause, typed);
    });
}

void UIWindowFactory::InstantiateLater(const std::string& key, engine::Transform* parent, bool pause,
                                       Typed typed) {
    std::weak_ptr<int> alive = alive_;
    engine::Handle<engine::Transform> home(parent);
    const bool hadParent = parent != nullptr;
    templates->assets().Post([this, alive, key, home, hadParent, pause, typed] {
        if (alive.expired() || (hadParent && !home)) return;
        // Passes false to take the asset as loaded, without starting a load here.
        const engine::Template* prefab = templates->Get(key, false);
        if (!prefab) return;
        engine::GameObject* object = container->Instantiate(*prefab, Home(home.get()));
        auto* window = object ? object->GetComponent<UIWindow>() : nullptr;
        if (!window) {
            engine::Log::Error("Template '" + key + "' makes no window.");
            if (object) container->engine()->Destroy(object);
            return;
        }
        // The pause listeners go on before Created and the callback, so a Show called from either
        // is caught.
        if (pause) HoldPauseWhileShown(*window);
        if (hub) hub->Get<Signals::Created>().Dispatch(window);
        if (!typed(window)) engine::Log::Error("Template '" + key + "' makes a window of another type.");
    });
}

void UIWindowFactory::HoldPauseWhileShown(UIWindow& window) {
    if (!pauseController || !hub) return;
    // Only this window's own show and hide move the pause, whatever other windows do meanwhile.
    IUIWindow* self = &window;
    Controllers::PauseController* pauser = pauseController;
    // The callback has to take itself off, but its handle exists only once On returns. So an empty
    // shared holder is made first, captured, and then filled.
    auto showStart =
        std::make_shared<OrvexSignals::ABaseSignal<OrvexSignals::Delegate<IUIWindow*>>::CallbackPtr>();
    *showStart = hub->Get<Signals::ShowStart>().On([self, pauser, showStart](IUIWindow* shown) {
        if (shown != self) return;
        pauser->Pause(self);
        (*showStart)->Off();
        // An empty holder tells the destroy handler that nothing is left to take off.
        showStart->reset();
    });
    auto hideStart =
        std::make_shared<OrvexSignals::ABaseSignal<OrvexSignals::Delegate<IUIWindow*>>::CallbackPtr>();
    *hideStart = hub->Get<Signals::HideStart>().On([self, pauser, hideStart](IUIWindow* hidden) {
        if (hidden != self) return;
        pauser->Resume(self);
        (*hideStart)->Off();
        hideStart->reset();
    });
    // Covers a window destroyed before it showed or hid: leftover listeners come off, since they
    // compare against its address, and a pause it may still hold is ended.
    window.onDestroy().Once([showStart, hideStart, pauser, self] {
        if (*showStart && (*showStart)->IsAddedToSignal()) (*showStart)->Off();
        if (*hideStart && (*hideStart)->IsAddedToSignal()) (*hideStart)->Off();
        pauser->Resume(self);
    });
}

void UIWindowFactory::ShowLoading(const std::shared_ptr<engine::AssetLoad>& load) {
    // Looked up when first needed: the overlay-screen controller itself creates its screens through here.
    if (!overlayScreenController) overlayScreenController = container->TryResolve<OverlayScreenController>();
    if (!overlayScreenController || !eventProvider) return;
    const std::string& name = settings->overlayScreens.loadingProgressOverlayScreen;
    // The overlay's template is loaded at once, since it is to show while the other asset is still
    // loading; an empty name means no overlay.
    const engine::Template* prefab = name.empty() ? nullptr : templates->Get("UI/" + name);
    if (!prefab) return;
    auto* screen = overlayScreenController->Request<ProgressOverlayScreen>(*prefab);
    if (!screen) return;
    screen->Show();
    engine::Handle<ProgressOverlayScreen> handle(screen);
    // The lambda captures nothing and takes its state as parameters: those are copied into the
    // coroutine frame, while captures would be gone with the temporary lambda after the first
    // suspension.
    eventProvider->StartRoutine([](engine::Handle<ProgressOverlayScreen> shown,
                                   std::shared_ptr<engine::AssetLoad> loading) -> engine::Routine {
        // The handle turns false when the screen is destroyed, which ends the routine.
        while (shown) {
            if (loading->isDone()) {
                shown->Hide();
                co_return;
            }
            shown->SetProgress(loading->progress());
            co_await engine::NextFrame{};
        }
    }(handle, load));
}

}  // namespace OrvexCore::Game::Views::UI
