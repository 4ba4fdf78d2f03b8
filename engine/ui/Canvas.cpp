/*
 * Works out what a canvas takes from the canvases above it and gathers the graphics it draws.
 * Render mode and scale factor come from the root, while the sorting order comes from the nearest
 * canvas that overrides sorting. Each query walks up the hierarchy again, so reparenting needs no
 * update here.
 */
#include "engine/ui/Canvas.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Visits a node before its children and siblings in order, so later entries draw over earlier
// ones.
void Collect(const Transform& node, std::vector<Graphic*>& out) {
    for (const auto& component : node.gameObject().components()) {
        auto* graphic = ComponentType::Cast<Graphic>(component.get());
        if (graphic && graphic->isActiveAndEnabled()) out.push_back(graphic);
    }
    for (Transform* child : node.children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        if (auto* nested = child->gameObject().GetComponent<Canvas>()) {
            // Skips the whole branch, not just the nested canvas: a disabled canvas hides
            // everything below it.
            if (!nested->enabled() || nested->overrideSorting()) continue;
        }
        Collect(*child, out);
    }
}
}  // namespace

void Canvas::OnEnable() {
    engine().ui().Register(*this);
}

void Canvas::OnDisable() {
    engine().ui().Unregister(*this);
}

RenderMode Canvas::renderMode() const {
    const Canvas* parent = parentCanvas();
    return parent ? parent->renderMode() : renderMode_;
}

int Canvas::sortingOrder() const {
    const Canvas* parent = parentCanvas();
    // With an overriding canvas of order 5 above a plain one set to 9, the plain one reports 5.
    return parent && !overrideSorting_ ? parent->sortingOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    const Canvas* parent = parentCanvas();
    return parent ? parent->scaleFactor() : scaleFactor_;
}

Canvas* Canvas::parentCanvas() const {
    Transform* above = transform().parent();
    // The search starts one level up, so that a canvas never finds itself.
    return above ? above->gameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->parentCanvas()) canvas = parent;
    return canvas;
}

Canvas* Canvas::sortingCanvas() {
    Canvas* canvas = this;
    while (!canvas->overrideSorting_) {
        Canvas* parent = canvas->parentCanvas();
        if (!parent) break;
        canvas = parent;
    }
    return canvas;
}

RectTransform* Canvas::rectTransform() const {
    return ComponentType::Cast<RectTransform>(&transform());
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    if (!isActiveAndEnabled()) return;
    Collect(transform(), out);
}

}  // namespace engine
