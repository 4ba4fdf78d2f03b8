#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace hotel {

class Place;

// A sign over a place that cannot be bought yet; it goes away once the place becomes available.
class AvailableView : public View {
public:
    // Set in the scene.
    Place* _place = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAvailableToBuy();

    engine::Handle<Place> _subscribed;
    engine::EventToken _availableToken;
};

}  // namespace hotel
