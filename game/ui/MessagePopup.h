#pragma once

#include <string_view>

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace hotel {

class Timer;

// A toast of one line of text for a fixed time. While a message shows, new ones are dropped.
class MessagePopup : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    engine::GameObject* _model = nullptr;
    engine::Text* _messageText = nullptr;
    float _duration = 0.0f;

    void Inject(engine::Injector& injector) override;
    void SetTimer(Timer* timer) { _timer = timer; }

    void Show(std::string_view message);
    void Hide();
    bool IsHidden() const { return _isHidden; }

private:
    engine::Routine HideLater(int shown, float delay);

    Timer* _timer = nullptr;
    bool _isHidden = true;
    // Counts the messages shown, so that a timed hide only ends the message it was set for.
    int _shownCount = 0;
};

}  // namespace hotel
