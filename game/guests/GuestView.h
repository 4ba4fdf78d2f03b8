#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace hotel {

class Guest;

// A part of a guest's look that appears or disappears at moments of its visit (the patience ring at the
// desk, a suitcase until check-in), as its transition table says.
class GuestView : public View {
public:
    enum class GuestViewCondition : std::int32_t { StartCheckIn = 0, CheckedIn = 1, End = 2 };
    enum class GuestViewAction : std::int32_t { Hide = 0, Show = 1 };
    struct GuestViewTransition {
        GuestViewCondition Condition = GuestViewCondition::StartCheckIn;
        GuestViewAction Action = GuestViewAction::Show;
    };

    // Set in the template.
    Guest* _guest = nullptr;
    std::vector<GuestViewTransition> _transitions;

    using View::Hide;
    using View::Show;
    void Show(Guest&) { View::Show(); }
    void Hide(Guest&) { View::Hide(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<Guest> _subscribed;
    std::vector<std::pair<engine::Event<Guest&>*, engine::EventToken>> _tokens;
};

}  // namespace hotel
