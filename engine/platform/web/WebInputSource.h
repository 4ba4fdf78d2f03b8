#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

// The events of the browser page since the engine last asked, in the engine's terms: touches as pointers
// by their touch id, the left mouse button as the mouse pointer, keys by their KeyCode, canvas resizes,
// focus loss and the page being hidden or shown.
class WebInputSource : public InputSource {
public:
    void Collect(std::vector<InputEvent>& out) override;
    void Push(InputEvent event) { pending_.push_back(std::move(event)); }

    // The engine's key for a DOM KeyboardEvent.code ("KeyA", "ArrowUp", "Digit3"...); KeyCode::None for
    // keys it does not know.
    static KeyCode TranslateKey(std::string_view domCode);

private:
    std::vector<InputEvent> pending_;
};

}  // namespace engine
