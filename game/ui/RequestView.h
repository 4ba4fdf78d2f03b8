#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace hotel {

class Request;

// A scene marker shown while one of its requests is open (the cleaning marker, the item bubble over a
// place); the scene hangs its reactions on the start and end event lists.
class RequestView : public View {
public:
    // Set in the scene.
    std::vector<Request*> _requests;
    engine::Event<> _eventsOnStart;
    engine::Event<> _eventsOnEnd;

    void Show() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRequestEnd(Request* request);

    struct Followed {
        engine::Handle<Request> request;
        engine::EventToken requested;
        engine::EventToken end;
    };
    std::vector<Followed> _followed;
};

}  // namespace hotel
