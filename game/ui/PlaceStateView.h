#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace hotel {

class PlaceState;

// A marker visible while a place state is the current one (and its guest asks for nothing).
class PlaceStateView : public View {
public:
    // Set in the scene.
    PlaceState* _placeState = nullptr;
    // Fired on every show.
    engine::Event<> _events;

    void Show() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Handle<PlaceState> _subscribed;
    engine::EventToken _showToken;
    engine::EventToken _hideToken;
};

}  // namespace hotel
