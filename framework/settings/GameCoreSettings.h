/*
 * Defines the settings of the framework's features as nested structs that carry their built-in
 * defaults, so an object has usable values before Read replaces them with what the asset gives.
 * Members of the PD types hold either one value for all platforms or one per platform; value()
 * picks the right one and lets a runtime override win. Plain members have neither ability. def(),
 * inherited from Settings, returns a mutable reference to the asset, so an override set through it
 * reaches other code that reads the same object.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/settings/InterstitialLevelEndAppearance.h"
#include "framework/settings/LoopType.h"
#include "framework/settings/PlatformDecoupledConfig.h"
#include "framework/settings/Settings.h"
#include "framework/settings/SettingsReader.h"
#include "framework/settings/UserRank.h"

namespace OrvexCore::Game::Settings {

// The framework's central settings asset: one section per feature. Templates, collections and other
// assets are referred to by name.
class GameCoreSettings : public Settings<GameCoreSettings> {
public:
    using BoolPD = Configs::BoolPlatformDecoupledConfig;
    using IntPD = Configs::IntPlatformDecoupledConfig;
    using FloatPD = Configs::FloatPlatformDecoupledConfig;
    using StringPD = Configs::StringPlatformDecoupledConfig;

    struct Core {
        bool initializeOnLoadPreProjectContext = false;
        void Read(const SettingsReader& reader);
    };

    struct EventCatcher {
        enum class CastType : int { Ray = 0, Sphere = 1 };
        bool enableCast = false;
        CastType type = CastType::Ray;
        float radius = 0.2f;
        bool enableSwipe = false;

        bool IsEnableCast() const { return enableCast; }
        // Looks at type alone. With the defaults IsRay() is true while IsEnableCast() is false, so
        // a caller that needs to know whether casting is on has to check both.
        bool IsRay() const { return type == CastType::Ray; }
        bool IsSphere() const { return type == CastType::Sphere; }
        void Read(const SettingsReader& reader);
    };

    struct UIWindowRef {
        std::string id;
        std::string assetReference;
        void Read(const SettingsReader& reader);
    };

    struct UIWindows {
        float winWindowShowDelay = 0.1f;
        float failWindowShowDelay = 0.1f;
        std::vector<UIWindowRef> windows;
        void Read(const SettingsReader& reader);
    };

    struct OverlayScreens {
        BoolPD appearWhenLoadingWindowAsset;
        std::string loadingProgressOverlayScreen;
        std::string interstitialOverlayScreen;
        float interstitialOverlayScreenRestoreDuration = 1.5f;
        void Read(const SettingsReader& reader);
    };

    struct TransitionOverlay {
        std::string manager;
        std::string overlay;
        void Read(const SettingsReader& reader);
    };

    // Used by SoftCurrency as its scatter section. Setting enable alone leaves maxCount and radius
    // at 0, so an asset that turns it on should give those as well.
    struct Scatter {
        bool enable = false;
        int maxCount = 0;
        float radius = 0.0f;
        engine::Vector3 force;
        bool forceAbsY = false;
        float torque = 0.0f;
        std::string vfx;
        void Read(const SettingsReader& reader);
    };

    struct SoftCurrency {
        // A platform-decoupled flag without an initializer starts as false, so soft currency is
        // off until the asset or a runtime override turns it on.
        BoolPD enableSoftCurrency;
        IntPD startAmount;
        bool splitEarnedAndCollected = false;
        std::string template3D;
        std::vector<int> variantsMaxCapacity;
        bool enableMagnet = false;
        Scatter scatter;
        void Read(const SettingsReader& reader);
    };

    struct Controls {
        bool interactToPlay = false;
        bool enableJoystick = false;
        bool enableSlideControl = false;
        void Read(const SettingsReader& reader);
    };

    struct Levels {
        std::string storyLevelsCollection;
        // Starts as LoopType::Repeat, the enumerator with value 0, because the common value is
        // value-initialized.
        Configs::PlatformDecoupledConfig<LoopType> levelsLoop;
        BoolPD enableSkip;
        BoolPD enableLevelProgress;
        BoolPD enableSeasons;
        // The one flag in this struct that starts as true; enableSeasons itself starts as false.
        BoolPD useTotalLevelNumWithSeasons{true};
        BoolPD resetProgressOfLoopedLevels;
        StringPD resetProgressForAppVersion;
        IntPD resetProgressToLevel{-1};
        void Read(const SettingsReader& reader);
    };

    struct PlacementNames {
        std::string interstitialLevelWin;
        std::string interstitialLevelFail;
        std::string interstitialNoTouch;
        std::string interstitialMidLevel;
        std::string rvLevelWin;
        std::string rvLevelFail;
        std::string rvRevive;
        std::string rvUpgrades;
        std::string rvBooster;
        void Read(const SettingsReader& reader);
    };

    struct Ads {
        BoolPD enableBanner;
        BoolPD enableInterstitial;
        BoolPD enableRewardedVideo;
        BoolPD enableInPlay;
        // Check RC if ads enabled
        BoolPD startViaRemoteConfig;
        IntPD staticRVMultiplier;
        // The initializer sets only the common value. After SetDecoupled(true),
        // ValueOn(TargetPlatform::Android) returns the Android value, which is 0 and not 500 until
        // SetStoredValue gives it another.
        IntPD addSoftCurrencyRV{500};
        FloatPD delayForNoThanksButtonAppear{3.0f};
        IntPD bannerStartsFromLevel;
        IntPD interstitialStartsFromLevel;
        IntPD rewardedVideoStartsFromLevel;
        Configs::PlatformDecoupledConfig<InterstitialLevelEndAppearance> interstitialLevelEndAppearance;
        IntPD interstitialInterval{25};
        // Disabled if zero or less.
        IntPD noTouchInterstitialTimeout;
        // Disabled if zero or less.
        IntPD midLevelInterstitialTimeout;
        BoolPD midLevelRunWithOverlayScreen;
        PlacementNames placementNames;

        // True when at least one of the four ad formats is on for the current platform, runtime
        // overrides included. startViaRemoteConfig is not consulted, so a caller that depends on
        // it has to look at it separately. For example, SetRuntimeValue(true) on enableInPlay
        // makes this true even with the other three off, and ResetRuntimeValue() brings back the
        // answer of the stored values.
        bool enabled() const {
            return enableBanner.value() || enableInterstitial.value() || enableRewardedVideo.value() ||
                   enableInPlay.value();
        }
        void Read(const SettingsReader& reader);
    };

    // enable and blockGameWhenNoConnection are separate switches, both off by default, so an asset
    // can ask for the check without asking for the game to be blocked.
    struct InternetConnectionCheck {
        BoolPD enable;
        BoolPD blockGameWhenNoConnection;
        IntPD interval{10};
        // What the check requests; only whether the request succeeds matters.
        std::string url = "https://connectivitycheck.gstatic.com/generate_204";
        void Read(const SettingsReader& reader);
    };

    // These are plain members, so the values are the same on each platform. scheme is separate
    // from useScheme and can be filled in while the flag is still false.
    struct PushNotifications {
        std::string channelId;
        std::string channelName;
        std::string channelDescription;
        bool useScheme = false;
        std::string scheme;
        void Read(const SettingsReader& reader);
    };

    struct AppReview {
        // Empty by default, so no level is listed until the asset names some.
        std::vector<int> promptAppReviewAfterLevelEnds;
        void Read(const SettingsReader& reader);
    };

    struct Themes {
        bool useThemes = false;
        // One color per amount(step) of levels
        IntPD levelThemesStep{3};
        std::vector<std::string> themes;
        void Read(const SettingsReader& reader);
    };

    struct UserSettings {
        BoolPD availableMusic;
        BoolPD availableSounds;
        BoolPD availableHaptic;
        BoolPD availableGameInfo;
        void Read(const SettingsReader& reader);
    };

    struct PopUps {
        bool enable = false;
        std::vector<std::string> views;
        void Read(const SettingsReader& reader);
    };

    struct RemoteConfigs {
        struct Config {
            std::string gameKey;
            std::string serviceKey;
            // Editor only.
            bool enableFake = false;
            std::string fakeServiceValue{};
            void Read(const SettingsReader& reader);
        };
        bool enable = false;
        std::vector<Config> configs;
        // Where the local stand-in of the remote-configuration service reads its values, relative to
        // the assets folder unless absolute.
        std::string localServiceFile = "Settings/RemoteConfigValues.json";
        void Read(const SettingsReader& reader);
    };

    struct RankToBias {
        UserRank rank = UserRank::None;
        float maxBias = 0.0f;
        void Read(const SettingsReader& reader);
    };

    struct GameComplexityTuner {
        BoolPD enable;
        FloatPD levelFailReduction{0.25f};
        // A plain list: nothing in the type orders the entries or stops two of them from having
        // the same rank, so code that looks up a rank has to allow for both.
        std::vector<RankToBias> rankToBias;
        void Read(const SettingsReader& reader);
    };

    struct Revive {
        BoolPD enable;
        FloatPD countdownSec{5.0f};
        IntPD startFromLevel{2};
        void Read(const SettingsReader& reader);
    };

    struct BonusLevels {
        BoolPD enable;
        IntPD startFrom{10};
        IntPD interval{10};
        std::string collection;
        BoolPD playThroughRV;
        void Read(const SettingsReader& reader);
    };

    struct Boosters {
        BoolPD enable;
        std::vector<std::string> dataConfigs;
        void Read(const SettingsReader& reader);
    };

    struct Upgrades {
        BoolPD enable;
        std::string upgradesWindowId;
        void Read(const SettingsReader& reader);
    };

    // One instance of each feature section, filled by the Read below. Scatter, PlacementNames,
    // UIWindowRef and RankToBias have no member here because they are parts of other sections.
    Core core;
    EventCatcher eventCatcher;
    UIWindows uiWindows;
    OverlayScreens overlayScreens;
    TransitionOverlay transitionOverlay;
    SoftCurrency softCurrency;
    Controls controls;
    Levels levels;
    Ads ads;
    InternetConnectionCheck internetConnectionCheck;
    PushNotifications pushNotifications;
    AppReview appReview;
    Themes themes;
    UserSettings userSettings;
    PopUps popUps;
    RemoteConfigs remoteConfigs;
    GameComplexityTuner gameComplexityTuner;
    Revive revive;
    BonusLevels bonusLevels;
    Boosters boosters;
    Upgrades upgrades;

    // The method that Settings<T> asks of its class; it is meant for an object that already holds
    // its defaults.
    void Read(const SettingsReader& reader);
};

}  // namespace OrvexCore::Game::Settings
