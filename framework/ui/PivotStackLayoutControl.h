#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "framework/ui/PivotStackLayout.h"

namespace OrvexCore::Game::Views::UI {

// The toggle of a pivot stack, on the same object as the layout and a button: unfolds and folds it on
// click, and lets the children take taps only while the stack is open.
class PivotStackLayoutControl : public engine::Behaviour {
public:
    engine::Button* button();
    PivotStackLayout* layout();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyClickability(bool clickable);

    engine::Handle<engine::Button> _btnCached;
    engine::Handle<PivotStackLayout> _layoutCached;
    OrvexSignals::ABaseSignal<OrvexSignals::Delegate<bool>>::CallbackPtr changed_;
};

}  // namespace OrvexCore::Game::Views::UI
