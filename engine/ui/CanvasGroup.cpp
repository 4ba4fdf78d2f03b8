/*
 * Combines the canvas groups that affect an object by walking from it towards the root on each
 * call, with nothing cached.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/events/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"

namespace engine {

CanvasGroup::State CanvasGroup::Gather(const GameObject& object) {
    State state;
    for (const Transform* node = &object.transform(); node; node = node->parent()) {
        bool stop = false;
        for (const auto& component : node->gameObject().components()) {
            auto* group = ComponentType::Cast<CanvasGroup>(component.get());
            // A disabled group neither contributes nor stops the walk.
            if (!group || !group->isActiveAndEnabled()) continue;
            // A group at 0.5 under another at 0.5 yields 0.25.
            state.alpha *= group->alpha_;
            state.interactable = state.interactable && group->interactable_;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
            // Only noted here, so that other groups on the same object still count before the walk
            // ends.
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return state;
}

void CanvasGroup::SetAlpha(float value) {
    if (!std::isfinite(value)) {
        Log::Error("CanvasGroup '" + name() + "': ignoring a non-finite alpha");
        return;
    }
    alpha_ = Mathf::Clamp01(value);
}

}  // namespace engine
