#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode {
    // Drawn over the scene; world space under it is screen pixels (origin bottom-left, y up).
    ScreenSpaceOverlay,
    // A rectangle in the 3D world, drawn with the scene.
    WorldSpace,
};

// The root of a piece of UI. A canvas with no canvas above it, or one that overrides sorting, is drawn and
// hit-tested as one layer ordered by its sorting order; a nested canvas without the override is part of
// its parent's layer. The game object needs a RectTransform (GameObject::UseTransform<RectTransform>()).
class Canvas : public Behaviour {
public:
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // UI units to screen pixels; set from the canvas scaler of the root canvas.
    float scaleFactor() const;

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* parentCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose layer this canvas draws in: itself when root or overriding sorting.
    Canvas* sortingCanvas();
    RectTransform* rectTransform() const;

    // The active, enabled graphics of this canvas's layer, in drawing order (back to front). Graphics of
    // nested canvases that sort themselves are left to those canvases.
    void CollectGraphics(std::vector<Graphic*>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    void SetScaleFactor(float value) { scaleFactor_ = value; }

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
