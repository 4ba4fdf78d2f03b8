#pragma once

namespace OrvexCore::Game::Ads {

// What the player allowed about tracking.
class IUserDataTrackingProvider {
public:
    virtual ~IUserDataTrackingProvider() = default;
    virtual bool IsAnalyticsTrackingEnabled() = 0;
    virtual bool IsAdvertisingTrackingEnabled() = 0;
};

}  // namespace OrvexCore::Game::Ads
