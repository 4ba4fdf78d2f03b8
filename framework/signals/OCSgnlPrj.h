#pragma once

#include "framework/signals/ASignal.h"

// Signals of the application-wide hub.
namespace OrvexCore::Game::Misc::OCSgnlPrj {

struct BaseSignals {
    class SceneLoad : public OrvexSignals::ASignal<> {};
};
inline const bool kBaseSignalsGroup = OrvexSignals::DeclareSignalGroup<BaseSignals>();

}  // namespace OrvexCore::Game::Misc::OCSgnlPrj
