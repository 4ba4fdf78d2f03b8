#pragma once

#include <memory>

#include "engine/di/InterfaceList.h"
#include "engine/di/Roles.h"
#include "engine/scene/Handle.h"
#include "framework/controllers/InSceneController.h"
#include "framework/meta/NoInternetDialog.h"
#include "framework/signals/Api/ISignalCallback.h"

namespace OrvexCore::Game::Views::UI {
class TransitionOverlayManager;
class UIWindowFactory;
}  // namespace OrvexCore::Game::Views::UI

namespace OrvexCore::Game::Controllers {

class InternetConnectionCheckController;
class PauseController;

// In each scene, blocks the game while the device is offline: after a failed check it pauses the game
// and shows the no-connection notice (never over a scene transition) until a check succeeds.
class NoInternetDialogController : public InSceneController, public engine::IDisposable {
public:
    using Interfaces = engine::InterfaceList<NoInternetDialogController, engine::IDisposable>;

    ~NoInternetDialogController() override;
    void Inject(engine::Injector& injector) override;
    void Construct() override;
    void Dispose() override;

    Views::UI::NoInternetDialog* dialog() const { return _dialog.get(); }

    InternetConnectionCheckController* internetConnectionCheck = nullptr;
    engine::Handle<Views::UI::TransitionOverlayManager> transitionOverlayManager;
    Views::UI::UIWindowFactory* uiWindowFactory = nullptr;
    PauseController* pauseController = nullptr;

private:
    void RunDialog();
    void RunDialogAfterOverlay();
    void OnRefresh();
    void OnError();
    void OnSuccess();
    void SubscribeOnError();
    void DropOverlaySubscription();
    bool OverlayActive() const;

    engine::Handle<Views::UI::NoInternetDialog> _dialog;
    bool _dialogRequested = false;
    std::shared_ptr<OrvexSignals::Api::ISignalCallback> _overlayHideComplete;
    std::shared_ptr<OrvexSignals::Api::ISignalCallback> _onError;
    std::shared_ptr<OrvexSignals::Api::ISignalCallback> _onSuccess;
    int _clickCount = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Controllers
