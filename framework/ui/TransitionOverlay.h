/*
 * Defines what a screen cover must offer: show, hide and start covered, with four signals around
 * the transitions. The base only stores the signals and the active flag; implementations dispatch
 * and update them.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/UITemplateParts.h"

namespace OrvexCore::Game::Views::UI {

// What covers the screen while scenes change.
class TransitionOverlay : public engine::Behaviour {
public:
    bool active() const { return active_; }
    virtual OrvexSignals::TheSignal<>& showStart() { return showStart_; }
    virtual OrvexSignals::TheSignal<>& showComplete() { return showComplete_; }
    virtual OrvexSignals::TheSignal<>& hideStart() { return hideStart_; }
    virtual OrvexSignals::TheSignal<>& hideComplete() { return hideComplete_; }
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ReadTemplate(const UITemplateParts&) {}

protected:
    // Implementations must keep this current, since active() simply returns it.
    bool active_ = false;

private:
    OrvexSignals::TheSignal<> showStart_, showComplete_, hideStart_, hideComplete_;
};

}  // namespace OrvexCore::Game::Views::UI
