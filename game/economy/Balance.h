#pragma once

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class RectTransform;
class Template;
class Transform;
}  // namespace engine

namespace hotel {

class IBuyable;
class SignalHub;

// The worker's money: a whole, never negative number, restored at start and saved on every change.
class Balance : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    const engine::Template* _earnedMoneyViewTemplate = nullptr;
    engine::RectTransform* _earnedMoneyViewParent = nullptr;
    engine::Transform* _balanceUiPoint = nullptr;
    float _destroyTime = 0.9f;

    // Raised after every change.
    engine::Event<> Changed;

    void Inject(engine::Injector& injector) override;
    void SetSignalHub(SignalHub* hub) { _signalHub = hub; }

    float Amount() const { return _amount; }
    engine::Transform* UiPoint() const { return _balanceUiPoint; }

    // Negative and non-finite amounts are ignored.
    void Earn(float amount);
    // Spending more than the balance leaves 0.
    void Spend(float amount);
    bool CanBuy(const IBuyable& item) const;
    // A "+amount" label under the earned-money parent that lives for `_destroyTime` seconds.
    void ShowEarnAnimation(float earnAmount);

protected:
    void Start() override;

private:
    void BalanceChanged();

    SignalHub* _signalHub = nullptr;
    float _amount = 0.0f;
    bool _subscribed = false;
};

}  // namespace hotel
