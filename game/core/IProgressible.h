#pragma once

#include "engine/events/Event.h"

namespace hotel {

// Anything that reports a progress, normally in 0..1.
class IProgressible {
public:
    virtual ~IProgressible() = default;
    engine::Event<float> ProgressChanged;
};

}  // namespace hotel
