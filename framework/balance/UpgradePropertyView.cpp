/*
 * Binds a set of child elements to one model. Init stores the pointers, subscribes to the model
 * and prepares the elements; from then on a model change redraws them and then calls their
 * OnUpgrade.
 */
#include "framework/balance/UpgradePropertyView.h"

#include "engine/scene/GameObject.h"

namespace OrvexCore::Game::Views::UI {

const std::vector<UpgradePropertyViewElement*>& UpgradePropertyView::elements() {
    if (!_found) {
        _found = true;
        _elements = gameObject().GetComponentsInChildren<UpgradePropertyViewElement>(true);
    }
    return _elements;
}

void UpgradePropertyView::Init(UpgradesDialog* owner, Models::UpgradePropertyModel& shown,
                               Models::PlayerSoftCurrencyCollectModel* wallet, Ads::IAdsRVRunner* runner) {
    dialog = owner;
    model = &shown;
    // Drops the cached list so that this Init searches the children again.
    _found = false;
    currency = wallet;
    rvRunner = runner;
    // Detaches from the model of an earlier Init, whose changes would otherwise still reach this
    // view.
    if (_modelChange && _modelChange->IsAddedToSignal()) _modelChange->Off();
    _modelChange = shown.onChange.On([this](unsigned) {
        ValidateElements(true);
        for (auto* element : elements()) element->OnUpgrade();
    });
    for (auto* element : elements()) {
        // Set before any Validate, because elements reach the model through the view.
        element->SetView(this);
        element->InitInternal();
    }
    ValidateElements(false);
}

void UpgradePropertyView::ValidateElements(bool animate) {
    if (!model) return;
    for (auto* element : elements()) element->Validate(animate);
}

void UpgradePropertyView::OnDestroy() {
    if (_modelChange && _modelChange->IsAddedToSignal()) _modelChange->Off();
    _modelChange.reset();
}

}  // namespace OrvexCore::Game::Views::UI
