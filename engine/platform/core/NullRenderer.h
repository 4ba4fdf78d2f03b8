#pragma once

#include "engine/platform/core/Renderer.h"

namespace engine {

// The renderer of a run with nothing to draw into (headless runs, a minimised window): draws nothing.
class NullRenderer final : public Renderer {
public:
    void Render(Engine&) override {}
};

}  // namespace engine
