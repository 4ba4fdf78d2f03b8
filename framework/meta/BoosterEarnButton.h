#pragma once

#include "framework/meta/BoosterButton.h"

namespace OrvexCore::Game::Meta {

// Opens the dialog that earns more of the booster for a rewarded video.
class BoosterEarnButton : public BoosterButton {
public:
    int earnEffects = 0;

protected:
    void action() override;
    void OnEarn() override { ++earnEffects; }
};

}  // namespace OrvexCore::Game::Meta
