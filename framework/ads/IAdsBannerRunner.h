#pragma once

#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Ads {

// The host's banner format. The framework only requests it.
class IAdsBannerRunner {
public:
    virtual ~IAdsBannerRunner() = default;
    OrvexSignals::TheSignal<> onLoad, onLoadFail, onClick, onShow, onHide;
    virtual void Request() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

}  // namespace OrvexCore::Game::Ads
