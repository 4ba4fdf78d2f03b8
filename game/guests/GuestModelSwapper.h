#pragma once

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class IInstantiator;
class Template;
class Transform;
}  // namespace engine

namespace hotel {

class Guest;
class GuestVariant;
class GuestVariantFabric;
class InteractablePlace;
class Timer;

// Changes a guest's look when it is checked in: the arrival model shrinks away in a puff and the model for
// the place's kind grows in its stead, while the guest stands still for a moment.
class GuestModelSwapper : public engine::Behaviour, public engine::IInjectable {
public:
    static constexpr float ShrinkDuration = 0.2f;
    static constexpr float GrowDuration = 0.5f;
    static constexpr float ResumeDelay = 0.2f;
    static constexpr float ParticleLifetime = 2.0f;

    // Set in the template.
    Guest* _guest = nullptr;
    engine::Transform* _particlePoint = nullptr;
    GuestVariant* _startVariant = nullptr;
    const engine::Template* _spawnParticle = nullptr;
    engine::Transform* _parent = nullptr;
    GuestVariantFabric* _fabric = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetTimer(Timer* timer) { _timer = timer; }

    GuestVariant* Current() const { return _currentVariant.get(); }
    const engine::Template* NextVariant() const { return _nextGuestVariant; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCheckedIn(InteractablePlace& place);
    void SpawnModel();
    void Resume();

    Timer* _timer = nullptr;
    engine::IInstantiator* _instantiator = nullptr;
    const engine::Template* _nextGuestVariant = nullptr;
    engine::Handle<GuestVariant> _currentVariant;
    engine::Handle<Guest> _subscribedGuest;
    engine::EventToken _checkedInToken;
};

}  // namespace hotel
