/*
 * Declares the scene component that stands between one upgrade model and the elements drawing it.
 * Elements hold a pointer to this component and read the model from its public fields, which Init
 * fills.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/ads/IAdsRVRunner.h"
#include "framework/balance/UpgradePropertyModel.h"
#include "framework/balance/UpgradePropertyViewElement.h"
#include "framework/signals/Api/ISignalCallback.h"

namespace OrvexCore::Game::Models {
class PlayerSoftCurrencyCollectModel;
}

namespace OrvexCore::Game::Views::UI {

class UpgradesDialog;

// An upgrade property in the upgrades window: its elements, revalidated whenever the model changes.
class UpgradePropertyView : public engine::Behaviour {
public:
    void Init(UpgradesDialog* dialog, Models::UpgradePropertyModel& model,
              Models::PlayerSoftCurrencyCollectModel* currency, Ads::IAdsRVRunner* rvRunner);
    void ValidateElements(bool animate);

    UpgradesDialog* dialog = nullptr;
    Models::UpgradePropertyModel* model = nullptr;
    Models::PlayerSoftCurrencyCollectModel* currency = nullptr;
    Ads::IAdsRVRunner* rvRunner = nullptr;
    // The first call after Init searches the children and caches the result; later calls return
    // the same list.
    const std::vector<UpgradePropertyViewElement*>& elements();

protected:
    void OnDestroy() override;

private:
    std::vector<UpgradePropertyViewElement*> _elements;
    bool _found = false;
    // Kept so the callback, which captures this view, can be detached in OnDestroy or a repeated
    // Init.
    std::shared_ptr<OrvexSignals::Api::ISignalCallback> _modelChange;
};

}  // namespace OrvexCore::Game::Views::UI
