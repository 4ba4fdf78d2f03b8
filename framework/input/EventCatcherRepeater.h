#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/controllers/CoreBehaviour.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace OrvexCore::Game::Controls {

// A hand on the screen that shows the player where and how to touch (tutorials, idle hints): it moves
// between points and taps, with a circle that flashes under the finger.
class EventCatcherRepeater : public Behaviours::CoreBehaviour {
public:
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kReleaseSeconds = 0.25f;

    engine::Vector2 _defaultFromPosition;
    engine::Handle<engine::Image> _imgCircle;
    engine::Handle<engine::Image> _imgHand;
    engine::Handle<engine::CanvasGroup> _canvasGroup;

    void Init(engine::Camera* camera);
    engine::Tween Show(bool animate);
    engine::Tween Hide(bool animate);
    engine::Tween MoveTo(engine::Vector2 from, engine::Vector2 to, float duration);
    engine::Tween MoveToFromDefault(engine::Vector2 to, float duration) {
        return MoveTo(_defaultFromPosition, to, duration);
    }
    engine::Tween MoveToDefault(float duration);
    engine::Sequence Touch(std::function<void()> onTouch);

    engine::Camera* camera() const { return camera_.get(); }

private:
    engine::RectTransform* rect() const;

    engine::Handle<engine::Camera> camera_;
};

}  // namespace OrvexCore::Game::Controls
