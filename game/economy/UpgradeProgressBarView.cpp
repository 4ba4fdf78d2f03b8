/*
 * Shows a model's level as a fraction on a slider and follows it through the model's Upgraded
 * event. Enabling, disabling and initializing decide when the subscription exists, and _listened
 * records the model that holds it.
 */
#include "game/economy/UpgradeProgressBarView.h"

#include "game/economy/UpgradeModel.h"
#include "game/ui/ProgressSlider.h"

namespace hotel {

namespace {

float Fill(const UpgradeModel& model) {
    // A highest level of 0 would divide by zero, so it shows a full bar; otherwise level 2 of 8
    // gives 0.25.
    if (model.MaxLevel() <= 0) return 1.0f;
    return static_cast<float>(model.CurrentLevel()) / static_cast<float>(model.MaxLevel());
}

}  // namespace

void UpgradeProgressBarView::Initialize(UpgradeModel& model) {
    if (_upgradeModel != &model) StopListening();
    _upgradeModel = &model;
    if (_progressSlider) _progressSlider->SetValue(Fill(model));
    if (isActiveAndEnabled()) Listen();
}

void UpgradeProgressBarView::OnEnable() {
    if (_upgradeModel && _upgradeModel->CanLevelUp()) Listen();
}

void UpgradeProgressBarView::OnDisable() {
    StopListening();
}

void UpgradeProgressBarView::OnUpgraded() {
    if (!_upgradeModel) return;
    if (_progressSlider) _progressSlider->SetValue(Fill(*_upgradeModel));
    if (!_upgradeModel->CanLevelUp()) {
        if (_progressSlider) _progressSlider->SetValue(1.0f);
        StopListening();
    }
}

void UpgradeProgressBarView::Listen() {
    // UpgradeView initializes the bar on each refresh, so a repeated call for the same model must
    // not subscribe twice.
    if (_listened == _upgradeModel) return;
    StopListening();
    _listened = _upgradeModel;
    _upgradedToken = _listened->Upgraded.Add([this] { OnUpgraded(); });
}

void UpgradeProgressBarView::StopListening() {
    if (_listened) _listened->Upgraded.Remove(_upgradedToken);
    _listened = nullptr;
}

}  // namespace hotel
