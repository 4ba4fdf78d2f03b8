/*
 * Switches a view's model on and off, and reports a missing model once instead of failing.
 */
#include "game/ui/View.h"

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"

namespace hotel {

void View::Show() {
    engine::GameObject* model = CheckedModel();
    if (model && !model->activeSelf()) model->SetActive(true);
}

void View::Hide() {
    if (engine::GameObject* model = CheckedModel()) model->SetActive(false);
}

bool View::IsHidden() const {
    // A view without a model counts as hidden, and asking does not log the error.
    return !Model || !Model->activeSelf();
}

engine::GameObject* View::CheckedModel() {
    if (!Model && !_reportedMissingModel) {
        _reportedMissingModel = true;
        engine::Log::Error("View '" + name() + "' (" + TypeName() + ") has no model to show");
    }
    return Model;
}

}  // namespace hotel
