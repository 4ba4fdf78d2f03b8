#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace engine {
class Text;
}

namespace hotel {

class Request;

// The label that pops up over a place when one of its requests pays: the reward, for a moment.
class RequestRewardView : public View {
public:
    // Set in the scene.
    std::vector<Request*> _requests;
    engine::Text* _rewardText = nullptr;
    float _showDuration = 1.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnDone(Request* request);

    struct Followed {
        engine::Handle<Request> request;
        engine::EventToken done;
    };
    std::vector<Followed> _followed;
    float _shownFor = 0.0f;
};

}  // namespace hotel
