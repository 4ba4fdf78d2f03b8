#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hotel {

class CircleLoader;
class Item;
class LimitedInTimeRequest;
class Request;

// An on-screen icon for one item kind: how many timed requests for it are open and, on a circular timer,
// the time left of the one with the most. Empty, it hides and waits to be reused for its kind.
class RequestHint : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Image* _icon = nullptr;
    engine::Text* _countText = nullptr;
    CircleLoader* _loader = nullptr;

    const hotel::Item* Item() const { return _item; }
    int Count() const { return static_cast<int>(_requests.size()); }
    // The loader's value: the largest remaining share among the counted requests.
    float ShownProgress() const { return _shownProgress; }

    void AddRequest(LimitedInTimeRequest& request);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Counted {
        engine::Handle<LimitedInTimeRequest> request;
        engine::EventToken endToken;
        engine::EventToken progressToken;
    };
    void OnRequestEnd(Request* request);
    void Actualize();
    void ShowProgress(float progress);
    void Unsubscribe(Counted& counted);

    const hotel::Item* _item = nullptr;
    std::vector<Counted> _requests;
    float _shownProgress = 0.0f;
    // Many requests of one kind report every frame; the ring is worked out once per frame.
    bool _progressChanged = false;
};

}  // namespace hotel
