#pragma once

#include "framework/signals/SignalType.h"

#include "framework/ui/IUIWindow.h"

namespace OrvexCore::Game::Misc::OCSgnl {

// Every window's life on its hub, each carrying the window.
struct IUIWindowSignals {
    class Created : public Views::UI::WindowSignal {};
    class ShowStart : public Views::UI::WindowSignal {};
    class ShowComplete : public Views::UI::WindowSignal {};
    class HideStart : public Views::UI::WindowSignal {};
    class HideComplete : public Views::UI::WindowSignal {};
};
inline const bool kIUIWindowSignalsGroup = OrvexSignals::DeclareSignalGroup<IUIWindowSignals>();

}  // namespace OrvexCore::Game::Misc::OCSgnl
