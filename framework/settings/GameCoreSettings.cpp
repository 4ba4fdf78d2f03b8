/*
 * Maps the framework's settings asset onto GameCoreSettings, with one Read per section type. Each
 * call pairs a field name with the member that receives it. The names are spelled like the members
 * but belong to the asset's format, so a member can be renamed freely while its string has to
 * stay. The members hold their built-in defaults from the header before any Read runs. The root
 * Read covers the sections, and each section's Read covers that section's own fields.
 */
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::Settings {

// Each section member of the class has one line here. A new section needs a struct with its own
// Read, a member and a line in this list, since a member that is not passed to Field keeps its
// built-in default.
void GameCoreSettings::Read(const SettingsReader& r) {
    r.Field("core", core);
    r.Field("eventCatcher", eventCatcher);
    r.Field("uiWindows", uiWindows);
    r.Field("overlayScreens", overlayScreens);
    r.Field("transitionOverlay", transitionOverlay);
    r.Field("softCurrency", softCurrency);
    r.Field("controls", controls);
    // Passes two names, levels and levelsSettings, for the one member. Keep both, so that assets
    // with either spelling can be matched.
    r.Field({"levels", "levelsSettings"}, levels);
    r.Field("ads", ads);
    r.Field("internetConnectionCheck", internetConnectionCheck);
    r.Field("pushNotifications", pushNotifications);
    r.Field("appReview", appReview);
    r.Field("themes", themes);
    r.Field("userSettings", userSettings);
    r.Field("popUps", popUps);
    r.Field("remoteConfigs", remoteConfigs);
    r.Field("gameComplexityTuner", gameComplexityTuner);
    r.Field("revive", revive);
    r.Field("bonusLevels", bonusLevels);
    r.Field("boosters", boosters);
    r.Field("upgrades", upgrades);
}

void GameCoreSettings::Core::Read(const SettingsReader& r) {
    r.Field("initializeOnLoadPreProjectContext", initializeOnLoadPreProjectContext);
}

void GameCoreSettings::EventCatcher::Read(const SettingsReader& r) {
    r.Field("enableCast", enableCast);
    r.Field("type", type);
    r.Field("radius", radius);
    r.Field("enableSwipe", enableSwipe);
}

void GameCoreSettings::UIWindowRef::Read(const SettingsReader& r) {
    r.Field("id", id);
    r.Field("assetReference", assetReference);
}

void GameCoreSettings::UIWindows::Read(const SettingsReader& r) {
    r.Field("winWindowShowDelay", winWindowShowDelay);
    r.Field("failWindowShowDelay", failWindowShowDelay);
    // Fills a list of UIWindowRef, whose own Read above takes the id and assetReference of one
    // entry.
    r.Field("windows", windows);
}

void GameCoreSettings::OverlayScreens::Read(const SettingsReader& r) {
    r.Field("appearWhenLoadingWindowAsset", appearWhenLoadingWindowAsset);
    r.Field("loadingProgressOverlayScreen", loadingProgressOverlayScreen);
    r.Field("interstitialOverlayScreen", interstitialOverlayScreen);
    r.Field("interstitialOverlayScreenRestoreDuration", interstitialOverlayScreenRestoreDuration);
}

void GameCoreSettings::TransitionOverlay::Read(const SettingsReader& r) {
    r.Field("manager", manager);
    r.Field("overlay", overlay);
}

void GameCoreSettings::Scatter::Read(const SettingsReader& r) {
    r.Field("enable", enable);
    // Decode for int refuses a number written with a decimal point, even 10.0, so a whole count
    // belongs in the asset as 10.
    r.Field("maxCount", maxCount);
    r.Field("radius", radius);
    // Decode for Vector3 accepts an array of exactly three numbers: [0, 4, 0] fits, while [0, 4]
    // is refused as a whole.
    r.Field("force", force);
    r.Field("forceAbsY", forceAbsY);
    r.Field("torque", torque);
    r.Field("vfx", vfx);
}

void GameCoreSettings::SoftCurrency::Read(const SettingsReader& r) {
    r.Field("enableSoftCurrency", enableSoftCurrency);
    r.Field("startAmount", startAmount);
    r.Field("splitEarnedAndCollected", splitEarnedAndCollected);
    r.Field("template3D", template3D);
    r.Field("variantsMaxCapacity", variantsMaxCapacity);
    r.Field("enableMagnet", enableMagnet);
    r.Field("scatter", scatter);
}

void GameCoreSettings::Controls::Read(const SettingsReader& r) {
    r.Field("interactToPlay", interactToPlay);
    r.Field("enableJoystick", enableJoystick);
    r.Field("enableSlideControl", enableSlideControl);
}

// Apart from the collection name, each field here is a platform-decoupled value, so code that uses
// one asks for value() instead of taking the member directly.
void GameCoreSettings::Levels::Read(const SettingsReader& r) {
    r.Field("storyLevelsCollection", storyLevelsCollection);
    r.Field("levelsLoop", levelsLoop);
    r.Field("enableSkip", enableSkip);
    r.Field("enableLevelProgress", enableLevelProgress);
    r.Field("enableSeasons", enableSeasons);
    r.Field("useTotalLevelNumWithSeasons", useTotalLevelNumWithSeasons);
    r.Field("resetProgressOfLoopedLevels", resetProgressOfLoopedLevels);
    r.Field("resetProgressForAppVersion", resetProgressForAppVersion);
    // The built-in value is -1, so an asset that gives 0 can be told from one that leaves the
    // field out.
    r.Field("resetProgressToLevel", resetProgressToLevel);
}

void GameCoreSettings::PlacementNames::Read(const SettingsReader& r) {
    r.Field("interstitialLevelWin", interstitialLevelWin);
    r.Field("interstitialLevelFail", interstitialLevelFail);
    r.Field("interstitialNoTouch", interstitialNoTouch);
    r.Field("interstitialMidLevel", interstitialMidLevel);
    r.Field("rvLevelWin", rvLevelWin);
    r.Field("rvLevelFail", rvLevelFail);
    r.Field("rvRevive", rvRevive);
    r.Field("rvUpgrades", rvUpgrades);
    r.Field("rvBooster", rvBooster);
}

void GameCoreSettings::Ads::Read(const SettingsReader& r) {
    r.Field("enableBanner", enableBanner);
    r.Field("enableInterstitial", enableInterstitial);
    r.Field("enableRewardedVideo", enableRewardedVideo);
    r.Field("enableInPlay", enableInPlay);
    r.Field("startViaRemoteConfig", startViaRemoteConfig);
    // The header gives this no initial value, so it is 0 if the asset leaves it out;
    // addSoftCurrencyRV below starts at 500.
    r.Field("staticRVMultiplier", staticRVMultiplier);
    r.Field("addSoftCurrencyRV", addSoftCurrencyRV);
    r.Field("delayForNoThanksButtonAppear", delayForNoThanksButtonAppear);
    r.Field("bannerStartsFromLevel", bannerStartsFromLevel);
    r.Field("interstitialStartsFromLevel", interstitialStartsFromLevel);
    r.Field("rewardedVideoStartsFromLevel", rewardedVideoStartsFromLevel);
    r.Field("interstitialLevelEndAppearance", interstitialLevelEndAppearance);
    r.Field("interstitialInterval", interstitialInterval);
    // This timeout and the next start at 0, which the header defines as disabled, so both kinds of
    // interstitial stay off until a positive number is set.
    r.Field("noTouchInterstitialTimeout", noTouchInterstitialTimeout);
    r.Field("midLevelInterstitialTimeout", midLevelInterstitialTimeout);
    r.Field("midLevelRunWithOverlayScreen", midLevelRunWithOverlayScreen);
    r.Field("placementNames", placementNames);
}

void GameCoreSettings::InternetConnectionCheck::Read(const SettingsReader& r) {
    r.Field("enable", enable);
    r.Field("blockGameWhenNoConnection", blockGameWhenNoConnection);
    r.Field("interval", interval);
    // A plain string, unlike the three fields before it, so one address serves all platforms.
    r.Field("url", url);
}

void GameCoreSettings::PushNotifications::Read(const SettingsReader& r) {
    r.Field("channelId", channelId);
    r.Field("channelName", channelName);
    r.Field("channelDescription", channelDescription);
    r.Field("useScheme", useScheme);
    r.Field("scheme", scheme);
}

void GameCoreSettings::AppReview::Read(const SettingsReader& r) {
    r.Field("promptAppReviewAfterLevelEnds", promptAppReviewAfterLevelEnds);
}

void GameCoreSettings::Themes::Read(const SettingsReader& r) {
    r.Field("useThemes", useThemes);
    r.Field("levelThemesStep", levelThemesStep);
    r.Field("themes", themes);
}

void GameCoreSettings::UserSettings::Read(const SettingsReader& r) {
    r.Field("availableMusic", availableMusic);
    r.Field("availableSounds", availableSounds);
    r.Field("availableHaptic", availableHaptic);
    r.Field("availableGameInfo", availableGameInfo);
}

void GameCoreSettings::PopUps::Read(const SettingsReader& r) {
    r.Field("enable", enable);
    r.Field("views", views);
}

// Reads one entry of the configs list. enableFake and fakeServiceValue belong to the entry, so
// they can be set for one config and left alone in another.
void GameCoreSettings::RemoteConfigs::Config::Read(const SettingsReader& r) {
    r.Field("gameKey", gameKey);
    r.Field("serviceKey", serviceKey);
    r.Field("enableFake", enableFake);
    r.Field("fakeServiceValue", fakeServiceValue);
}

void GameCoreSettings::RemoteConfigs::Read(const SettingsReader& r) {
    // This enable is a plain bool, whereas in Revive or Boosters the same name fills a
    // platform-decoupled value.
    r.Field("enable", enable);
    r.Field("configs", configs);
    r.Field("localServiceFile", localServiceFile);
}

// Reads one element of rankToBias; a new element starts as UserRank::None with a maxBias of 0.
void GameCoreSettings::RankToBias::Read(const SettingsReader& r) {
    r.Field("rank", rank);
    r.Field("maxBias", maxBias);
}

void GameCoreSettings::GameComplexityTuner::Read(const SettingsReader& r) {
    r.Field("enable", enable);
    r.Field("levelFailReduction", levelFailReduction);
    r.Field("rankToBias", rankToBias);
}

void GameCoreSettings::Revive::Read(const SettingsReader& r) {
    r.Field("enable", enable);
    r.Field("countdownSec", countdownSec);
    r.Field("startFromLevel", startFromLevel);
}

void GameCoreSettings::BonusLevels::Read(const SettingsReader& r) {
    r.Field("enable", enable);
    r.Field("startFrom", startFrom);
    r.Field("interval", interval);
    r.Field("collection", collection);
    r.Field("playThroughRV", playThroughRV);
}

// The switch and the list are independent: an asset can name configs while enable is false for the
// current platform.
void GameCoreSettings::Boosters::Read(const SettingsReader& r) {
    r.Field("enable", enable);
    r.Field("dataConfigs", dataConfigs);
}

// enable can differ per platform, but upgradesWindowId is one string for all of them.
void GameCoreSettings::Upgrades::Read(const SettingsReader& r) {
    r.Field("enable", enable);
    r.Field("upgradesWindowId", upgradesWindowId);
}

}  // namespace OrvexCore::Game::Settings
