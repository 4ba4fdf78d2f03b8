#pragma once

#include "framework/controllers/TinyBehaviour.h"

namespace OrvexCore::Game::Behaviours {

// A tiny behaviour that lays out its children whenever it is validated.
class TinyBehaviourArrange : public TinyBehaviour {
protected:
    void ValidateInternal(bool animate) override = 0;
};

}  // namespace OrvexCore::Game::Behaviours
