#pragma once

#include "framework/controllers/State.h"
#include "framework/signals/ASignal.h"

namespace OrvexCore::Game::Misc::OCSgnl {

struct StateMachineSignals {
    // The state that has just become current.
    class Switch : public OrvexSignals::ASignal<States::State*> {};
};
inline const bool kStateMachineSignalsGroup = OrvexSignals::DeclareSignalGroup<StateMachineSignals>();

}  // namespace OrvexCore::Game::Misc::OCSgnl
