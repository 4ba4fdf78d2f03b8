#pragma once

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace hotel {

class Player;
class PlayerAnimator;

// A marker shown while the worker pays into a buy zone.
class MoneyPay : public View, public engine::IInjectable {
public:
    void Inject(engine::Injector& injector) override;
    void SetPlayer(Player* player) { _player = player; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPayingMoneyChanged(bool paying);

    Player* _player = nullptr;
    engine::Handle<PlayerAnimator> _subscribed;
    engine::EventToken _payingToken;
};

}  // namespace hotel
