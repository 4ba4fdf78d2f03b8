/*
 * Registers binding callbacks under a context and a feature name, and runs them only when the
 * settings allow that feature. A table in this code maps each known feature to its switch and to
 * the features it needs. Add collects the callbacks; Run handles one feature and RunAll a whole
 * context, and both pass through RunEntry, which asks MayBind before it calls anything. IsOn and
 * MissingDependencies answer the two halves of that question from the table and the settings
 * alone.
 */
#include "framework/composition/FeatureInstallers.h"

#include <exception>

#include "engine/events/Log.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::Composition {

namespace {

using Settings::GameCoreSettings;

// One row of the feature table. The names in `needs` must match the `name` of other rows, because
// a name without a row counts as on.
struct Feature {
    const char* name;
    std::function<bool(const GameCoreSettings&)> on;
    std::vector<const char*> needs;
};

const std::vector<Feature>& Features() {
    // Built once, on the first call, and constant from then on, so pointers to its rows stay
    // valid. The needs must not form a circle, since MissingDependencies follows them recursively.
    static const std::vector<Feature> features = {
        {"remoteConfigs", [](const GameCoreSettings& s) { return s.remoteConfigs.enable; }, {}},
        {"softCurrency",
         [](const GameCoreSettings& s) { return s.softCurrency.enableSoftCurrency.value(); },
         {}},
        {"softCurrency.magnet",
         [](const GameCoreSettings& s) { return s.softCurrency.enableMagnet; },
         {"softCurrency"}},
        {"softCurrency.scatter",
         [](const GameCoreSettings& s) { return s.softCurrency.scatter.enable; },
         {"softCurrency"}},
        {"ads", [](const GameCoreSettings& s) { return s.ads.enabled(); }, {}},
        {"ads.interstitial", [](const GameCoreSettings& s) { return s.ads.enableInterstitial.value(); }, {}},
        {"upgrades", [](const GameCoreSettings& s) { return s.upgrades.enable.value(); }, {"softCurrency"}},
        {"revive", [](const GameCoreSettings& s) { return s.revive.enable.value(); }, {}},
        {"boosters", [](const GameCoreSettings& s) { return s.boosters.enable.value(); }, {}},
        {"bonusLevels", [](const GameCoreSettings& s) { return s.bonusLevels.enable.value(); }, {}},
        {"internetConnectionCheck",
         [](const GameCoreSettings& s) { return s.internetConnectionCheck.enable.value(); },
         {}},
        {"internetConnectionCheck.block",
         [](const GameCoreSettings& s) {
             return s.internetConnectionCheck.blockGameWhenNoConnection.value();
         },
         {"internetConnectionCheck"}},
        {"gameComplexityTuner",
         [](const GameCoreSettings& s) { return s.gameComplexityTuner.enable.value(); },
         {}},
        {"seasons", [](const GameCoreSettings& s) { return s.levels.enableSeasons.value(); }, {}},
        {"levelProgress", [](const GameCoreSettings& s) { return s.levels.enableLevelProgress.value(); }, {}},
        {"resetProgressOfLoopedLevels",
         [](const GameCoreSettings& s) { return s.levels.resetProgressOfLoopedLevels.value(); },
         {}},
        {"themes", [](const GameCoreSettings& s) { return s.themes.useThemes; }, {}},
        {"popUps", [](const GameCoreSettings& s) { return s.popUps.enable; }, {}},
        {"userSettings",
         [](const GameCoreSettings& s) {
             const auto& u = s.userSettings;
             // One available option is enough to count the whole feature as on.
             return u.availableMusic.value() || u.availableSounds.value() || u.availableHaptic.value() ||
                    u.availableGameInfo.value();
         },
         {}},
        {"controls.joystick", [](const GameCoreSettings& s) { return s.controls.enableJoystick; }, {}},
        {"controls.slideControl",
         [](const GameCoreSettings& s) { return s.controls.enableSlideControl; },
         {}},
        {"eventCatcher.cast", [](const GameCoreSettings& s) { return s.eventCatcher.enableCast; }, {}},
        {"eventCatcher.swipe", [](const GameCoreSettings& s) { return s.eventCatcher.enableSwipe; }, {}},
    };
    return features;
}

const Feature* FindFeature(const std::string& name) {
    for (const Feature& feature : Features())
        if (feature.name == name) return &feature;
    return nullptr;
}

}  // namespace

FeatureInstallers FeatureInstallers::Framework() {
    // The monetisation and meta features add their bindings here as they arrive.
    return {};
}

void FeatureInstallers::Add(Context context, std::string feature, Install install) {
    // An empty callback is dropped here, since calling it later would throw.
    if (!install) return;
    for (Entry& entry : entries_) {
        // Callbacks for the same context and feature share one entry and run in the order they
        // were added. The same feature under another context gets an entry of its own.
        if (entry.context == context && entry.feature == feature) {
            entry.installs.push_back(std::move(install));
            return;
        }
    }
    entries_.push_back({context, std::move(feature), {std::move(install)}});
}

const FeatureInstallers::Entry* FeatureInstallers::Find(Context context, const std::string& feature) const {
    for (const Entry& entry : entries_)
        if (entry.context == context && entry.feature == feature) return &entry;
    return nullptr;
}

bool FeatureInstallers::Has(Context context, const std::string& feature) const {
    return Find(context, feature) != nullptr;
}

bool FeatureInstallers::Run(Context context, const std::string& feature, const Target& target,
                            const std::string& installer) const {
    const Entry* entry = Find(context, feature);
    // False means that nothing is registered here or that the settings rule the feature out. A
    // callback that throws still gives true.
    return entry && RunEntry(*entry, target, installer);
}

void FeatureInstallers::RunAll(Context context, const Target& target, const std::string& installer,
                               const std::function<bool(const std::string&)>& skip) const {
    // Entries run in the order their features were first added. An empty `skip` skips nothing;
    // otherwise it is asked only about entries of this context.
    for (const Entry& entry : entries_)
        if (entry.context == context && !(skip && skip(entry.feature))) RunEntry(entry, target, installer);
}

bool FeatureInstallers::RunEntry(const Entry& entry, const Target& target,
                                 const std::string& installer) const {
    // Decided once for the entry, so its callbacks are either all attempted or all left out.
    if (!MayBind(entry.feature, target.settings, installer)) return false;
    for (const Install& install : entry.installs) {
        // Each callback has its own try block: when one throws a std::exception, the error is
        // logged and the next one still runs. What it bound before the throw is not undone here.
        try {
            install(target);
        } catch (const std::exception& e) {
            engine::Log::Error(installer + ": the bindings of '" + entry.feature + "' failed: " + e.what());
        }
    }
    return true;
}

bool FeatureInstallers::IsOn(const std::string& feature, const Settings::GameCoreSettings& settings) {
    const Feature* known = FindFeature(feature);
    // A feature without a row has no switch, so it counts as on and its callbacks run.
    return !known || known->on(settings);
}

std::vector<std::string> FeatureInstallers::MissingDependencies(const std::string& feature,
                                                                const Settings::GameCoreSettings& settings) {
    // Lists direct needs only, but a need also counts as missing when it is on and lacks something
    // itself. For "upgrades" with soft currency off, the result holds just "softCurrency". An
    // unknown feature has no needs and gives an empty list.
    std::vector<std::string> missing;
    if (const Feature* known = FindFeature(feature))
        for (const char* need : known->needs)
            if (!IsOn(need, settings) || !MissingDependencies(need, settings).empty())
                missing.push_back(need);
    return missing;
}

bool FeatureInstallers::MayBind(const std::string& feature, const Settings::GameCoreSettings& settings,
                                const std::string& installer) {
    // A feature that is switched off is a normal case and is refused without a log line. Only one
    // that is on but lacks a need is reported as an error.
    if (!IsOn(feature, settings)) return false;
    const std::vector<std::string> missing = MissingDependencies(feature, settings);
    if (missing.empty()) return true;
    std::string list;
    // Quotes each name and puts a comma before all but the first: two needs a and b read 'a', 'b'.
    for (const std::string& need : missing) list += (list.empty() ? "'" : ", '") + need + "'";
    engine::Log::Error(installer + ": '" + feature + "' is switched on but needs " + list +
                       ", which is off; '" + feature + "' is left out.");
    return false;
}

}  // namespace OrvexCore::Game::Composition
