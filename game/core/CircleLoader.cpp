/*
 * Drives a ring image's fill, and optionally its colour and visibility, from progress values.
 * OnEnable finds a source and subscribes ShowProgress to it, which handles visibility and passes
 * the value on to SetProgress; outside callers of SetProgress change only the image.
 */
#include "game/core/CircleLoader.h"

#include "engine/ui/Image.h"
#include "game/core/IProgressible.h"

namespace hotel {

void CircleLoader::OnEnable() {
    if (!_progressibleObject) return;
    // The first component that implements IProgressible wins; later ones are ignored.
    for (const auto& component : _progressibleObject->components()) {
        if (dynamic_cast<IProgressible*>(component.get())) {
            _progressibleComponent = engine::Handle<engine::Component>(component.get());
            break;
        }
    }
    if (IProgressible* source = progressible())
        _progressToken = source->ProgressChanged.Add([this](float p) { ShowProgress(p); });
}

void CircleLoader::OnDisable() {
    // The source is looked up again through its handle, so one destroyed meanwhile is skipped.
    if (IProgressible* source = progressible()) source->ProgressChanged.Remove(_progressToken);
}

void CircleLoader::Start() {
    if (!_progressibleObject) return;
    if (_image) _image->SetFillAmount(0.0f);
    if (_hideOnInactive && _model) _model->SetActive(false);
}

void CircleLoader::SetProgress(float progress) {
    if (_image) _image->SetFillAmount(progress);
    if (_multipleColor && _image) _image->SetColor(_gradient.Evaluate(progress));
}

void CircleLoader::ShowProgress(float progress) {
    if (!_progressibleObject) return;
    if (progress > 0.0f && _model) _model->SetActive(true);
    // Only an exact 0 hides the model.
    if (progress == 0.0f && _hideOnInactive && _model) _model->SetActive(false);
    SetProgress(progress);
}

IProgressible* CircleLoader::progressible() const {
    return dynamic_cast<IProgressible*>(_progressibleComponent.get());
}

}  // namespace hotel
