#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace hotel {

class PlaceState;

// A marker hidden while a place state is the current one and shown while it is not.
class InvertedPlaceStateView : public View {
public:
    // Set in the scene.
    PlaceState* _placeState = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<PlaceState> _subscribed;
    engine::EventToken _showToken;
    engine::EventToken _hideToken;
};

}  // namespace hotel
