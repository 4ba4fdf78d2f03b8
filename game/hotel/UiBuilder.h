#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class Engine;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace hotel {

// Short-hand for the screen UI the hotel's scenes are assembled from (portrait 1080x1920 reference).
class UiBuilder {
public:
    explicit UiBuilder(engine::Engine& engine) : engine_(&engine) {}

    engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder);
    // A rectangle anchored at `anchor` (0..1 of the parent), placed at `position` from it, of `size`.
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size);
    // A rectangle stretched over the whole parent.
    engine::RectTransform* Fill(const std::string& name, engine::Transform* parent);
    engine::Image* Image(engine::RectTransform* rect, engine::Color color, const std::string& sprite = {});
    engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                        engine::Color color);
    // A horizontal bar with a background and a fill, from 0 to 1.
    engine::Slider* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size, engine::Color back,
                        engine::Color fill);

private:
    engine::Engine* engine_;
};

}  // namespace hotel
