#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace hotel {

class LimitedInTimeRequest;
class RequestHint;
class SignalHub;

// Gathers the open timed requests into one on-screen hint per item kind.
class RequestsReceiver : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    const engine::Template* _requestHintTemplate = nullptr;
    engine::Transform* _requestHintParent = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetSignalHub(SignalHub* hub) { _signalHub = hub; }

    const std::vector<RequestHint*>& Hints() const { return _requestHints; }

protected:
    void Start() override;

private:
    void OnNewRequest(LimitedInTimeRequest* request);
    RequestHint* HintFor(const LimitedInTimeRequest& request);

    SignalHub* _signalHub = nullptr;
    std::vector<RequestHint*> _requestHints;
    bool _reportedMissingTemplate = false;
};

}  // namespace hotel
