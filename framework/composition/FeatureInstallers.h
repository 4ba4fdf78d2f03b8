#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Container;
}

namespace OrvexCore::Game::Settings {
class GameCoreSettings;
}

namespace OrvexCore::Game::Levels {
class Level;
}

namespace OrvexCore::Game::Composition {

// The bindings of the framework's switchable features, keyed by context and by the feature's name in the
// settings (its section, or "section.option"). The framework's installers run a feature's bindings at
// its place in their order, and only when the settings switch the feature and everything it needs on;
// a feature switched on without what it needs is logged, naming the installer, and left out. Features
// whose code lives elsewhere (or in a game) plug in here without changing the installers.
class FeatureInstallers {
public:
    enum class Context { PreProject, Project, Scene, Level };

    struct Target {
        engine::Container& container;
        const Settings::GameCoreSettings& settings;
        // The running level, in the level context.
        Levels::Level* level = nullptr;
    };
    using Install = std::function<void(const Target&)>;

    // The framework's own feature bindings.
    static FeatureInstallers Framework();

    void Add(Context context, std::string feature, Install install);
    bool Has(Context context, const std::string& feature) const;

    // Runs the feature's bindings in that context when it may; true when it ran any. `installer` names
    // the one asking, for the log.
    bool Run(Context context, const std::string& feature, const Target& target,
             const std::string& installer) const;
    // Runs every feature of the context, in the order they were added, but those `skip` names.
    void RunAll(Context context, const Target& target, const std::string& installer,
                const std::function<bool(const std::string&)>& skip = {}) const;

    // Whether the settings switch the feature on (an unknown feature is on: a game's own).
    static bool IsOn(const std::string& feature, const Settings::GameCoreSettings& settings);
    // The features it needs that are off.
    static std::vector<std::string> MissingDependencies(const std::string& feature,
                                                        const Settings::GameCoreSettings& settings);
    // IsOn and nothing missing; logs the missing ones, naming the installer.
    static bool MayBind(const std::string& feature, const Settings::GameCoreSettings& settings,
                        const std::string& installer);

private:
    struct Entry {
        Context context;
        std::string feature;
        std::vector<Install> installs;
    };
    const Entry* Find(Context context, const std::string& feature) const;
    bool RunEntry(const Entry& entry, const Target& target, const std::string& installer) const;

    std::vector<Entry> entries_;
};

}  // namespace OrvexCore::Game::Composition
