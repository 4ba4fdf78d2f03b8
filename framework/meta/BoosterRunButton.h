#pragma once

#include "framework/meta/BoosterButton.h"

namespace OrvexCore::Game::Meta {

// Spends one booster through its runner; tappable only while one is owned and the runner is available.
class BoosterRunButton : public BoosterButton {
protected:
    void action() override;
    void InitInternal() override;
    void ValidateInternal(bool animate) override;
};

}  // namespace OrvexCore::Game::Meta
