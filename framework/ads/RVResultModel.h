#pragma once

#include "framework/controllers/CoreModel.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Models {

// What one rewarded-video run tells its caller: whether, and how much, it paid out.
class RVResultModel : public CoreModel {
public:
    RVResultModel() { Reset(); }

    OrvexSignals::TheSignal<> onRun, onOpen, onEarn, onFail, onClose;
    bool isEarn = false;
    int earnAmount = -1;

    void Reset();
};

}  // namespace OrvexCore::Game::Models
