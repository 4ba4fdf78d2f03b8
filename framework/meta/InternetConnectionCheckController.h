#pragma once

#include <memory>

#include "engine/di/InterfaceList.h"
#include "engine/di/Roles.h"
#include "engine/net/WebRequestBackend.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "framework/controllers/CoreController.h"
#include "framework/controllers/SceneEventProvider.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/TheSignal.h"

namespace engine {
class Engine;
}

namespace OrvexCore::Game::Controllers {

// Tells whether the device is online: a small request to the settings' address every `interval` seconds
// of real time, the first one `interval` seconds after start-up, each reported through a signal.
class InternetConnectionCheckController : public CoreController,
                                          public engine::IInitializable,
                                          public engine::IDisposable {
public:
    using CheckSettings = Settings::GameCoreSettings::InternetConnectionCheck;
    using Interfaces =
        engine::InterfaceList<InternetConnectionCheckController, engine::IInitializable, engine::IDisposable>;

    ~InternetConnectionCheckController() override;
    void Inject(engine::Injector& injector) override;

    void Initialize() override;
    void Dispose() override;
    // Sends a request at once and goes on from there.
    void Restart();
    void Stop();
    void ForceCheck() { Restart(); }

    bool hasConnection() const { return _hasConnection; }
    const CheckSettings& settings() const {
        return _settings ? *_settings : Settings::GameCoreSettings::def().internetConnectionCheck;
    }

    engine::Handle<Behaviours::SceneEventProvider> uep;
    OrvexSignals::TheSignal<> onSuccess;
    OrvexSignals::TheSignal<> onError;

private:
    struct Request {
        bool done = false;
        bool ok = false;
        std::string error;
    };
    engine::Routine Check();
    void CancelRequest();

    engine::Engine* _engine = nullptr;
    CheckSettings* _settings = nullptr;
    int _interval = 10;
    engine::RoutineHandle _checkCoroutine;
    bool _checking = false;
    bool _hasConnection = true;
    bool _initialized = false;
    engine::WebRequestBackend::Id _requestId = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Controllers
