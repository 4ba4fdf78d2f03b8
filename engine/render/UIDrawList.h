#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A corner of a UI triangle. Screen-space positions are pixels (origin bottom-left), world-space ones are
// world units. The colour is premultiplied by its alpha, like the atlas.
struct UIVertex {
    Vector3 position;
    float u = 0, v = 0;
    Color32 color;
};

// A run of triangles drawn in one call: world-space UI over the scene (never hidden by it, so that labels
// above zones stay readable), or screen-space UI in pixels.
struct UIDrawCommand {
    bool worldSpace = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// The UI of one frame, all from the UI atlas, in drawing order (back to front).
struct UIDrawList {
    Vector2 viewportSize;
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UIDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    int DrawCallCount() const { return static_cast<int>(commands.size()); }
};

}  // namespace engine
