#pragma once

#include <memory>
#include <vector>

#include "engine/di/InterfaceList.h"
#include "engine/di/Roles.h"
#include "framework/controllers/InSceneController.h"
#include "framework/meta/FeverSettings.h"
#include "framework/meta/IFeverView.h"
#include "framework/signals/Api/ISignalCallback.h"
#include "framework/signals/TheSignal.h"

namespace engine {
class Engine;
}

namespace OrvexCore::Game::Meta {

// The fever meter: the game fills it with Gain, it drains over time, and at the top the game is in
// fever for the cooling time while the meter runs back to empty. A level's finish or win stops it.
class FeverController : public Controllers::InSceneController, public engine::ITickable {
public:
    using Interfaces = engine::InterfaceList<FeverController, engine::ITickable>;

    ~FeverController() override;
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    void Gain();
    void Tick() override;

    FeverState state() const { return _state; }
    float amount() const { return _amount; }
    void SetState(FeverState value);
    void SetAmount(float value);
    const FeverSettings& settings() const { return _settings ? *_settings : FeverSettings::def(); }

    std::vector<IFeverView*> views;
    OrvexSignals::TheSignalFloat onChangeAmount;
    OrvexSignals::TheSignal<FeverState> onChangeState;

private:
    void KillCooling();

    engine::Engine* _engine = nullptr;
    FeverSettings* _settings = nullptr;
    FeverState _state = FeverState::Stop;
    float _amount = 0.0f;
    std::vector<std::shared_ptr<OrvexSignals::Api::ISignalCallback>> _subscriptions;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Meta
