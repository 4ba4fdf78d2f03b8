/*
 * Scales a list of objects up and down together, working on _objectsToShow rather than on the base
 * view's model. Null entries are skipped.
 */
#include "game/ui/ZoomGroupView.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace hotel {

void ZoomGroupView::Show() {
    for (engine::GameObject* object : _objectsToShow) {
        if (!object) continue;
        // Zero scale comes before activation, so the object does not flash at its old size before
        // the tween starts.
        object->transform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        object->SetActive(true);
        engine().tweens().Scale(object->transform(), _startSize, _duration);
    }
}

void ZoomGroupView::Hide() {
    for (engine::GameObject* object : _objectsToShow) {
        if (object)
            engine().tweens().Scale(object->transform(), engine::Vector3(0.0f, 0.0f, 0.0f), _duration);
    }
}

}  // namespace hotel
