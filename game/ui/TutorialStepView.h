#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace hotel {

class TutorialStep;

// A hint that appears when its tutorial step is entered and stays.
class TutorialStepView : public View {
public:
    // Set in the scene.
    TutorialStep* _step = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<TutorialStep> _listened;
    engine::EventToken _enteredToken;
};

}  // namespace hotel
