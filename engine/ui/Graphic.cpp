/*
 * Refuses bad alphas and derives what is drawn and hit. The group alpha is gathered at each
 * renderColor call and never stored in the graphic's own colour, so group fades do not build up.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/events/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetAlpha(float value) {
    // Checked before the clamp: infinity is refused too, not turned into 1, and the old alpha
    // stays.
    if (!std::isfinite(value)) {
        Log::Error(TypeName() + " '" + name() + "': ignoring a non-finite alpha");
        return;
    }
    color_.a = Mathf::Clamp01(value);
}

Color Graphic::renderColor() const {
    return color_.WithAlpha(color_.a * CanvasGroup::Gather(gameObject()).alpha);
}

RectTransform* Graphic::rectTransform() const {
    return ComponentType::Cast<RectTransform>(&transform());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    // Without a RectTransform the graphic is never hit.
    return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
