#pragma once

#include "engine/scene/Handle.h"
#include "game/ui/TutorialStep.h"

namespace engine {
class Button;
}

namespace hotel {

class Timer;

// Points at a button on the screen, after a delay, and waits for the player to press it.
class ClickButtonStep : public TutorialStep {
public:
    // Set in the scene.
    engine::Button* _buttonToClick = nullptr;
    engine::GameObject* _model = nullptr;
    float _enterDelay = 0.0f;

    void Inject(engine::Injector& injector) override;
    void SetTimer(Timer* timer) { _timer = timer; }

protected:
    void OnEnter() override;
    std::string MissingTarget() const override;

private:
    void WaitForClick();
    void OnClick();

    Timer* _timer = nullptr;
};

}  // namespace hotel
