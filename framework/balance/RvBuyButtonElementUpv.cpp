/*
 * Offers an upgrade step for a rewarded video: Watch starts the video, and the upgrade waits for
 * its close.
 */
#include "framework/balance/RvBuyButtonElementUpv.h"

namespace OrvexCore::Game::Views::UI {

void RvBuyButtonElementUpv::InitInternal() {
    if (_button && !_listening) {
        _listening = true;
        _button->onClick.Add([this] { Watch(); });
    }
}

void RvBuyButtonElementUpv::Watch() {
    if (!_view->rvRunner) return;
    auto result = _view->rvRunner->TryRun(placement);
    if (!result) return;
    // The callback holds a handle to the view and not this, since the view may be gone when the
    // video closes.
    engine::Handle<UpgradePropertyView> view(_view);
    result->onClose.Once([view, result] {
        if (view && result->isEarn) view->model->TryUpgrade();
    });
}

void RvBuyButtonElementUpv::Validate(bool) {
    Models::UpgradePropertyModel& model = *_view->model;
    if (_button)
        _button->SetInteractable(_view->rvRunner && _view->rvRunner->IsAvailable() && !model.locked() &&
                                 !model.isMaxLevel());
}

}  // namespace OrvexCore::Game::Views::UI
