#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/places/Zone.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hotel {

class Place;
class Shaker;

// The square in front of something for sale: while the worker stands still in it, money flows from the
// balance into the place at a rate that pays the whole price in `_timeForBuy` seconds. Money paid so far
// is saved when the worker leaves, so a purchase may be spread over several visits.
class BuyZone : public Zone<Player> {
public:
    // Set in the scene.
    float _timeForBuy = 1.5f;
    hotel::Place* _place = nullptr;
    engine::Text* _priceText = nullptr;
    std::vector<BuyZone*> _linkedZones;
    float _interactTime = 1.0f;
    float _buyingStartDelay = 0.0f;
    engine::Vector3 _scaleMultiplayer = engine::Vector3::one();
    float _animationDuration = 0.0f;
    engine::Image* _zoneBorderImage = nullptr;
    Shaker* _shaker = nullptr;
    engine::Transform* _moneyPayPoint = nullptr;

    hotel::Place* Place() const { return _place; }
    float CurrentProgress() const { return _currentProgress; }
    // Also shows the remaining price, truncated to a whole number.
    void SetCurrentProgress(float value);
    // Money per second while paying.
    float CoinsPerSecond() const;
    // Reloads the paid money from the place's save record.
    void UpdateProgress();

    float InteractTime() const override { return _interactTime; }
    // The worker has money and the place is still for sale.
    bool CanInteract(Player& player) override;

protected:
    void Start() override;
    void OnInteract(Player& player) override;
    void OnPlayerEnter(Player& player) override;
    void OnPlayerExit(Player& player) override;

private:
    engine::Routine Buying(engine::Handle<Player> player);
    bool IsInside(const Player* player) const;
    void PaymentStep(Player& player);
    static void StopPaying(Player& player);

    engine::Vector3 _startScale = engine::Vector3::one();
    float _currentProgress = 0.0f;
    float _currentWastedMoney = 0.0f;
};

}  // namespace hotel
