#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Behaviour.h"

namespace engine {
class Engine;
}

namespace hotel {

// A yes/no panel that runs a stored action when confirmed. It neither pauses nor gives haptic feedback.
class ConfirmPopup : public engine::Behaviour {
public:
    ConfirmPopup();

    // The confirm panel of this engine created last, or null once it is destroyed. Kept per engine, so
    // that engines running side by side do not see each other's panels.
    static ConfirmPopup* Instance(const engine::Engine& engine);

    void Show(std::function<void()> action);
    // Runs the stored action, which is kept, and hides the panel.
    void Confirm();
    // Forgets the stored action and hides the panel.
    void Decline();
    void Hide();

private:
    std::function<void()> _currentAction;
    std::uint64_t _creationOrder;
};

}  // namespace hotel
