/*
 * Displays one upgrade and redraws it whenever its model raises Upgraded. Initialize binds the
 * model, and Actualize derives the maximum state that the parent row reads through IsMax. The
 * subscription lasts only while the view is enabled.
 */
#include "game/economy/UpgradeView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/UpgradeModel.h"
#include "game/economy/UpgradeProgressBarView.h"
#include "game/ui/NumberFormat.h"

namespace hotel {

void UpgradeView::Initialize(UpgradeModel& model) {
    if (!_upgradeModel) {
        _upgradeModel = &model;
        if (_deltaText) _deltaText->SetText(NumberFormat::General(model.Upgrade().Property.Step));
        if (_nameText) _nameText->SetText(model.Upgrade().Name);
        if (isActiveAndEnabled()) Listen();
    }
    Actualize();
}

void UpgradeView::Actualize() {
    // Start and the parent row may call this before a model is bound.
    if (!_upgradeModel) return;
    _isMax = _upgradeModel->CurrentLevel() + 1 > _upgradeModel->MaxLevel();
    if (_hideIfMax) _hideIfMax->SetActive(!_isMax);
    if (_showIfMax) _showIfMax->SetActive(_isMax);
    if (!_isMax && _currentValue)
        _currentValue->SetText(NumberFormat::General(_upgradeModel->CurrentValue()));
    if (_progressBarView) _progressBarView->Initialize(*_upgradeModel);
}

void UpgradeView::OnEnable() {
    if (!_upgradeModel) return;
    Actualize();
    // Level-ups missed while disabled are caught up by the refresh above, before listening
    // resumes.
    Listen();
}

void UpgradeView::OnDisable() {
    StopListening();
}

void UpgradeView::Start() {
    Actualize();
}

void UpgradeView::Listen() {
    // The bound model never changes, so any existing subscription is already the right one.
    if (_listened) return;
    _listened = _upgradeModel;
    _upgradedToken = _listened->Upgraded.Add([this] { Actualize(); });
}

void UpgradeView::StopListening() {
    if (_listened) _listened->Upgraded.Remove(_upgradedToken);
    _listened = nullptr;
}

}  // namespace hotel
