/*
 * Loads the booster configs, keeps the owned amounts in the save record and handles spending and
 * earning. Run checks everything, lowers the amount, starts the runner and then dispatches the Run
 * signal. Earn opens a dialog whose video, once paid out, raises the amount and dispatches the
 * Earn signal. Configs, runners, saved amounts and signals are all matched by the booster's id.
 */
#include "framework/meta/BoostersController.h"

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/meta/EarnBoosterDialog.h"
#include "framework/signals/OCSgnl.h"
#include "framework/ui/UIWindowFactory.h"

namespace OrvexCore::Game::Meta {

namespace Signals = Misc::OCSgnl;

void BoostersController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.GetAll(boosterRunners);
    injector.TryGet(windowFactory);
    injector.Get(saveData);
    injector.TryGet(rvRunner);
    injector.TryGet(_assets);
    injector.TryGet(_settings);
    injector.TryGet(_adsSettings);
}

// Configs set beforehand are kept and nothing is read. A config that cannot be loaded is logged
// and skipped, so the remaining boosters still work.
void BoostersController::LoadDataConfigs() {
    if (!dataConfigs.empty()) return;
    const auto& names = (_settings ? *_settings : Settings::GameCoreSettings::def().boosters).dataConfigs;
    for (const std::string& name : names) {
        const std::string key = "Boosters/" + name;
        const nlohmann::json* asset = _assets ? _assets->LoadNow(key) : nullptr;
        if (!asset) {
            engine::Log::Error("Booster data config '" + key + "' cannot be read; the booster is left out.");
            continue;
        }
        BoosterDataConfig config;
        config.Read(Settings::SettingsReader(asset, key));
        // The id is the key for lookups and saved amounts, so an entry without one could not be
        // used.
        if (config.id.empty()) {
            engine::Log::Error("Booster data config '" + key + "' has no id; the booster is left out.");
            continue;
        }
        dataConfigs.push_back(std::move(config));
    }
}

void BoostersController::Construct() {
    LoadDataConfigs();
    if (!saveData) return;
    auto& record = saveData->value();
    // Has tells a booster never recorded from one spent down to 0: with startAmount 3, a new
    // player gets 3, while a player whose record says 0 keeps 0.
    for (const BoosterDataConfig& config : dataConfigs)
        if (!record.Has(config.id)) record.SetAmount(config.id, config.startAmount);
}

// Returns the first runner with the id, so a duplicate later in the list is never reached. An
// unknown id is logged and gives null, which callers must check.
IBoosterRunner* BoostersController::GetRunner(const std::string& id) const {
    for (IBoosterRunner* runner : boosterRunners)
        if (runner->id() == id) return runner;
    engine::Log::Error("Has not such booster " + id);
    return nullptr;
}

const BoosterDataConfig* BoostersController::GetDataConfig(const std::string& id) const {
    for (const BoosterDataConfig& config : dataConfigs)
        if (config.id == id) return &config;
    engine::Log::Error("Has not such booster data config " + id);
    return nullptr;
}

int BoostersController::GetAmount(const std::string& id) {
    return saveData ? saveData->value().GetAmount(id) : 0;
}

// Every check comes before the deduction, so a refused run costs nothing. Without save data
// GetAmount answers 0, and the call ends before saveData is dereferenced.
void BoostersController::Run(const std::string& id) {
    IBoosterRunner* runner = GetRunner(id);
    if (!runner) return;
    const BoosterDataConfig* config = GetDataConfig(id);
    if (!config) return;
    if (!runner->IsAvailable()) {
        engine::Log::Error("Booster " + id + " is not available.");
        return;
    }
    const int amount = GetAmount(id);
    if (amount <= 0) {
        engine::Log::Error("Not enough amount of booster " + id);
        return;
    }
    saveData->value().SetAmount(id, amount - 1);
    runner->Run(*config);
    // Dispatched after the amount is lowered, because the buttons read the amount again when they
    // hear it.
    if (hub) hub->Get<Signals::BoosterSignals::Run>().Dispatch(id);
}

Views::UI::EarnBoosterDialog* BoostersController::dialog() const {
    return _dialog.get();
}

void BoostersController::Earn(const std::string& id) {
    const BoosterDataConfig* found = GetDataConfig(id);
    if (!found || !windowFactory) return;
    // Copied because the callbacks below run after this call and must not depend on a pointer into
    // dataConfigs.
    const BoosterDataConfig config = *found;
    std::weak_ptr<int> alive = _alive;
    windowFactory->Create<Views::UI::EarnBoosterDialog>(
        "BoosterEarn", [this, alive, config](Views::UI::EarnBoosterDialog* window) {
            if (alive.expired()) return;
            _dialog = window;
            if (window->_imgIcon && !config.icon.empty()) window->_imgIcon->SetSprite(config.icon);
            if (window->_txtCaption) window->_txtCaption->SetText(config.label);
            if (window->_txtDescription) window->_txtDescription->SetText(config.description);
            if (window->_txtAmount) window->_txtAmount->SetText("x" + std::to_string(config.earnAmount));
            window->Show();
            Views::UI::RVOfferPanel* panel = window->rvOfferPanel();
            if (!panel) return;
            panel->Init(true);
            // The window may be gone by the time a callback runs, so the callbacks test this
            // handle instead of holding the raw pointer.
            engine::Handle<Views::UI::EarnBoosterDialog> handle(window);
            panel->onNoThanksClick.On([handle] {
                if (handle) handle->Hide();
            });
            const auto& placements =
                (_adsSettings ? *_adsSettings : Settings::GameCoreSettings::def().ads).placementNames;
            // Gives each booster its own placement: a prefix of "booster" and an id of "magnet"
            // make "booster_magnet".
            const std::string placement = placements.rvBooster + "_" + config.id;
            // Attached with On rather than Once, so the same handler serves another try after a
            // video that did not pay out.
            panel->onRvClick.On([this, alive, handle, config, placement] {
                if (alive.expired() || !rvRunner) return;
                auto result = rvRunner->TryRun(placement);
                if (!result) return;
                result->onClose.Once([this, alive, handle, config, result] {
                    if (alive.expired()) return;
                    if (result->isEarn) {
                        // Reads the amount when the video closes, not when the dialog opened: 2
                        // owned and an earnAmount of 3 give 5. The player is credited even if the
                        // window has gone.
                        saveData->value().SetAmount(config.id, GetAmount(config.id) + config.earnAmount);
                        if (hub) hub->Get<Signals::BoosterSignals::Earn>().Dispatch(config.id);
                        if (handle) handle->Hide();
                    } else if (handle && handle->rvOfferPanel()) {
                        // Without a payout the offer stays open and its video button is enabled
                        // again.
                        handle->rvOfferPanel()->SetInteractableRVButton(true);
                    }
                });
            });
        });
}

}  // namespace OrvexCore::Game::Meta
