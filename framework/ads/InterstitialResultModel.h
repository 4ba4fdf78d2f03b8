#pragma once

#include "framework/controllers/CoreModel.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Models {

// What one interstitial run tells its caller.
class InterstitialResultModel : public CoreModel {
public:
    OrvexSignals::TheSignal<> onRun, onOpen, onInterstitialClick, onClose;

    void Reset() {
        onRun.OffAll();
        onOpen.OffAll();
        onInterstitialClick.OffAll();
        onClose.OffAll();
    }
};

}  // namespace OrvexCore::Game::Models
