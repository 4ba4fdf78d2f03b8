#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "framework/ads/IAdsRVRunner.h"
#include "framework/balance/UpgradePropertyView.h"
#include "framework/balance/UpgradesController.h"
#include "framework/balance/UpgradesGroupDataConfig.h"
#include "framework/signals/Api/ISignalCallback.h"
#include "framework/ui/UIDialogWindow.h"

namespace engine {
class Container;
}

namespace OrvexCore::Game::Views::UI {

class UITemplates;

// The upgrades window: one property view per upgrade of a group under "Dialog/Container", each from
// the dialog's view template ("_viewTemplate") unless its config names its own; all of them are
// revalidated whenever the player's soft currency changes.
class UpgradesDialog : public UIDialogWindow {
public:
    engine::Handle<engine::Transform> _upgradesContainer;
    std::string _viewTemplate = "UI/UpgradePropertyView";

    void BuildViews(const Balance::UpgradesGroupDataConfig& group);
    const std::vector<engine::Handle<UpgradePropertyView>>& propertyViews() const { return _propertyViews; }
    void ReadTemplate(const UITemplateParts& parts) override;

    Controllers::UpgradesController* upgradesController = nullptr;
    Models::PlayerSoftCurrencyCollectModel* playerSoftCurrencyCollectModel = nullptr;
    Ads::IAdsRVRunner* adsRvRunner = nullptr;
    UITemplates* templates = nullptr;

protected:
    void InjectMembers(engine::Injector& injector) override;
    void OnDestroy() override;

private:
    std::vector<engine::Handle<UpgradePropertyView>> _propertyViews;
    std::shared_ptr<OrvexSignals::Api::ISignalCallback> _currencyChange;
    bool _closing = false;
    engine::Container* _container = nullptr;
};

}  // namespace OrvexCore::Game::Views::UI
