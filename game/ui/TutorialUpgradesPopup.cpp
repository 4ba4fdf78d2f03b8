/*
 * Lets a click on the upgrade button hide the popup, listening only while the popup is enabled.
 * Without a model of its own it shows the base popup's object.
 */
#include "game/ui/TutorialUpgradesPopup.h"

#include "engine/ui/Button.h"

namespace hotel {

engine::GameObject& TutorialUpgradesPopup::ObjectToShow() {
    return _model ? *_model : Popup::ObjectToShow();
}

void TutorialUpgradesPopup::OnEnable() {
    if (!_upgradeButton || _listened) return;
    _listened = _upgradeButton;
    _clickToken = _upgradeButton->onClick.Add([this] { Hide(); });
}

void TutorialUpgradesPopup::OnDisable() {
    if (_listened) _listened->onClick.Remove(_clickToken);
    _listened.Reset();
}

}  // namespace hotel
