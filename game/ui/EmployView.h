#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
class GameObject;
class Template;
class Text;
class Transform;
}  // namespace engine

namespace hotel {

class Helper;
class Timer;

// The hire effect of a helper: it cheers with a burst of particles and starts walking a moment later;
// while it works, a label over it counts down the time left.
class EmployView : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    Helper* _helper = nullptr;
    engine::Animator* _animator = nullptr;
    const engine::Template* _particleTemplate = nullptr;
    float _particleShowDuration = 1.0f;
    float _startMoveDelay = 0.0f;
    engine::Transform* _particlePoint = nullptr;
    std::string _employEmotionTrigger;
    engine::GameObject* _remainingLabel = nullptr;
    engine::Text* _remainingText = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetTimer(Timer* timer) { _timer = timer; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnEmployed();

    Timer* _timer = nullptr;
    engine::EventToken _employedToken;
};

}  // namespace hotel
