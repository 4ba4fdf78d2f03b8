#pragma once

#include "framework/controllers/State.h"
#include "framework/signals/ASignal.h"

namespace OrvexCore::Game::Misc::OCSgnl {

struct StateMachineSignals {
    // The state that has just become current.
    class Switch : public OrvexSignals::ASignal<States::State*> {};
};

}  // namespace OrvexCore::Game::Misc::OCSgnl
