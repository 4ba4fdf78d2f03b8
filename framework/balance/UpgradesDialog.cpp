/*
 * Fills the upgrades window with one view per configuration and keeps those views in step with the
 * wallet. Injection and template reading come first, since BuildViews needs the controller, the
 * templates and the container. It then creates the views and subscribes to currency changes until
 * OnDestroy.
 */
#include "framework/balance/UpgradesDialog.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/currency/PlayerSoftCurrencyCollectModel.h"
#include "framework/ui/UITemplates.h"

namespace OrvexCore::Game::Views::UI {

void UpgradesDialog::InjectMembers(engine::Injector& injector) {
    UIDialogWindow::InjectMembers(injector);
    injector.Get(upgradesController);
    injector.TryGet(playerSoftCurrencyCollectModel);
    injector.TryGet(adsRvRunner);
    injector.Get(templates);
    _container = &injector.container();
}

void UpgradesDialog::ReadTemplate(const UITemplateParts& parts) {
    UIDialogWindow::ReadTemplate(parts);
    if (engine::GameObject* container = parts.Find("Dialog/Container"))
        _upgradesContainer = &container->transform();
    _viewTemplate = parts.Field("_viewTemplate", _viewTemplate);
}

void UpgradesDialog::BuildViews(const Balance::UpgradesGroupDataConfig& group) {
    if (!upgradesController || !templates || !_container) return;
    for (const auto& config : group.propertyConfigs) {
        Models::UpgradePropertyModel& model = upgradesController->GetModel(config);
        // A configuration with its own view but an empty template name still falls back to the
        // dialog's template.
        const std::string& key =
            config.IsOwnView() && !config.viewTemplate.empty() ? config.viewTemplate : _viewTemplate;
        const engine::Template* prefab = templates->Get(key);
        engine::GameObject* object =
            prefab ? _container->Instantiate(*prefab, _upgradesContainer.get()) : nullptr;
        auto* view = object ? object->GetComponent<UpgradePropertyView>() : nullptr;
        if (!view) {
            engine::Log::Error("Upgrade view template '" + key + "' makes no UpgradePropertyView; '" +
                               config.id + "' is not listed.");
            // The template produced an object without the expected component, so the object is
            // removed and the loop goes on with the next upgrade.
            if (object) _container->engine()->Destroy(object);
            continue;
        }
        object->SetActive(true);
        view->Init(this, model, playerSoftCurrencyCollectModel, adsRvRunner);
        _propertyViews.emplace_back(view);
    }
    // Once this window starts hiding, currency changes no longer redraw its views.
    hideStartSignal().Once([this](IUIWindow* window) {
        if (window == this) _closing = true;
    });
    // The wallet is optional: without it the views are still built, but nothing refreshes them on
    // currency changes.
    if (!playerSoftCurrencyCollectModel) return;
    _currencyChange = playerSoftCurrencyCollectModel->onChange.On([this](unsigned) {
        if (_closing) return;
        for (auto& view : _propertyViews)
            if (view) view->ValidateElements(true);
    });
}

void UpgradesDialog::OnDestroy() {
    // The callback captures the dialog, so it is detached before the base class finishes the
    // teardown.
    if (_currencyChange && _currencyChange->IsAddedToSignal()) _currencyChange->Off();
    _currencyChange.reset();
    UIDialogWindow::OnDestroy();
}

}  // namespace OrvexCore::Game::Views::UI
