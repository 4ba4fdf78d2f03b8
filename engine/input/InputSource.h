#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// A device back end (desktop window, browser page, script) that feeds the engine's input. The engine asks
// each source once per frame for what happened since the last time.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events since the previous call, oldest first.
    virtual void Collect(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
