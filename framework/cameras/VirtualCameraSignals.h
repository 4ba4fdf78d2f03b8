#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/SignalType.h"

namespace engine {
class VirtualCamera;
}

namespace OrvexCore::Game::Misc::OCSgnl {

struct VirtualCameraSignals {
    // The camera active before, and the one active now.
    class Switch : public OrvexSignals::ASignal<engine::VirtualCamera*, engine::VirtualCamera*> {};
};
inline const bool kVirtualCameraSignalsGroup = OrvexSignals::DeclareSignalGroup<VirtualCameraSignals>();

}  // namespace OrvexCore::Game::Misc::OCSgnl
