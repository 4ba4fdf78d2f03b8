#pragma once

#include <string>

#include "framework/settings/Settings.h"
#include "framework/settings/SettingsReader.h"

namespace OrvexCore::Game::Ads {

// The studio's own ads, shown without a network: how long each format runs and what it looks like.
class HouseAdsSettings : public Game::Settings::Settings<HouseAdsSettings> {
public:
    // Seconds before an interstitial can be closed.
    float interstitialSeconds = 5.0f;
    // Seconds a rewarded video must be watched to pay out.
    float rewardedSeconds = 10.0f;
    int rewardAmount = 1;
    int sortingOrder = 500;
    float referenceWidth = 1080.0f;
    float referenceHeight = 1920.0f;
    std::string interstitialTemplate = "UI/HouseAdInterstitial";
    std::string rewardedTemplate = "UI/HouseAdRewarded";
    std::string bannerTemplate = "UI/HouseAdBanner";
    std::string consentTemplate = "UI/HouseAdConsent";

    void Read(const Game::Settings::SettingsReader& r) {
        r.Field("interstitialSeconds", interstitialSeconds);
        r.Field("rewardedSeconds", rewardedSeconds);
        r.Field("rewardAmount", rewardAmount);
        r.Field("sortingOrder", sortingOrder);
        r.Field("referenceWidth", referenceWidth);
        r.Field("referenceHeight", referenceHeight);
        r.Field("interstitialTemplate", interstitialTemplate);
        r.Field("rewardedTemplate", rewardedTemplate);
        r.Field("bannerTemplate", bannerTemplate);
        r.Field("consentTemplate", consentTemplate);
    }
};

}  // namespace OrvexCore::Game::Ads
