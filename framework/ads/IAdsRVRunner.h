#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ads/RVResultModel.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Ads {

// The host's rewarded video, offered only while every condition of availability holds.
class IAdsRVRunner {
public:
    using Condition = std::function<bool()>;
    // The handle a condition is removed by.
    using ConditionId = const void*;

    virtual ~IAdsRVRunner() = default;
    OrvexSignals::TheSignal<> onRun, onOpen, onFail, onClose;
    OrvexSignals::TheSignalInt onEarn;
    OrvexSignals::TheSignalBool onAvailabilityChange;

    virtual void AddConditionOfAvailability(ConditionId id, Condition condition) = 0;
    virtual void RemoveConditionOfAvailability(ConditionId id) = 0;
    virtual void TryPreload() = 0;
    virtual bool IsAvailable() = 0;
    // None when the video could not start.
    virtual std::shared_ptr<Models::RVResultModel> TryRun(const std::string& placementName) = 0;
};

}  // namespace OrvexCore::Game::Ads
