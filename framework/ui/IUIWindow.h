#pragma once

#include "framework/signals/ASignal.h"

namespace OrvexCore::Game::Views::UI {

class IUIWindow;
using WindowSignal = OrvexSignals::ASignal<IUIWindow*>;

// A window as its callers see it: four steps of its life as signals, and show and hide with a delay.
class IUIWindow {
public:
    virtual ~IUIWindow() = default;
    virtual WindowSignal& createdSignal() = 0;
    virtual WindowSignal& showStartSignal() = 0;
    virtual WindowSignal& showCompleteSignal() = 0;
    virtual WindowSignal& hideStartSignal() = 0;
    virtual WindowSignal& hideCompleteSignal() = 0;
    virtual void Show() = 0;
    virtual void Show(float delay) = 0;
    virtual void Hide() = 0;
    virtual void Hide(float delay) = 0;
};

}  // namespace OrvexCore::Game::Views::UI
