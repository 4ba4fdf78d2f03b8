#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace hotel {

// One start-up step; it must raise End exactly once when it has finished.
class LoadingOperation : public engine::Behaviour {
public:
    virtual void Load() = 0;
    void Finish() { End.Invoke(); }

    engine::Event<> End;
};

}  // namespace hotel
