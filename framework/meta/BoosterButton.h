/*
 * Shared base of the booster buttons: it owns the wiring and the amount text, while subclasses
 * supply the click action and optional hooks.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/meta/BoosterDataConfig.h"
#include "framework/meta/IBoosterRunner.h"
#include "framework/signals/Api/ISignalCallback.h"
#include "framework/ui/CoreUIView.h"
#include "framework/ui/IButtonUiClickSfxPlayer.h"

namespace OrvexCore::Game::API {
class IHapticService;
}

namespace OrvexCore::Game::Meta {

class BoostersController;

// A booster's button, showing how many the player owns ("x{0}"); without a boosters controller it
// switches itself off.
class BoosterButton : public Views::UI::CoreUIView {
public:
    engine::Handle<engine::Text> _txtAmount;
    // Its id selects the runner, the amount shown and the signals this button reacts to.
    BoosterDataConfig _dataConfig;

    BoostersController* controller = nullptr;
    API::IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;
    API::IHapticService* hapticService = nullptr;

    void Construct() override;
    engine::Button* button() const { return _button.get(); }

protected:
    ~BoosterButton() override;
    void InjectMembers(engine::Injector& injector) override;
    void ValidateInternal(bool animate) override;
    // Called on each click, before the click sound.
    virtual void action() = 0;
    virtual void InitInternal() {}
    virtual void OnEarn() {}

    // Stays null when no runner has this booster's id, so subclasses must check it.
    IBoosterRunner* _runner = nullptr;
    engine::Handle<engine::Button> _button;
    // Subclasses add their own handlers here too, and the destructor detaches them all.
    std::vector<std::shared_ptr<OrvexSignals::Api::ISignalCallback>> _subscriptions;
};

}  // namespace OrvexCore::Game::Meta
