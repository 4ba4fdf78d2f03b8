#pragma once

#include "game/ui/TutorialStep.h"

namespace hotel {

// The end of the chain: entering it ends the tutorial.
class LastStep : public TutorialStep {
protected:
    void OnEnter() override;
    std::string MissingTarget() const override { return {}; }
};

}  // namespace hotel
