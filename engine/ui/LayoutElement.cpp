/*
 * Any change of settings or enabled state marks the element's RectTransform, if present, dirty.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Changed() {
    if (auto* rect = ComponentType::Cast<RectTransform>(&transform())) rect->MarkLayoutDirty();
}

}  // namespace engine
