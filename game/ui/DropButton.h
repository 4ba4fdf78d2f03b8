#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace hotel {

class Stack;

// The drop button, shown while the worker carries anything.
class DropButton : public View {
public:
    // Set in the scene.
    Stack* _stack = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Refresh();

    engine::Handle<Stack> _subscribed;
    engine::EventToken _changedToken;
};

}  // namespace hotel
