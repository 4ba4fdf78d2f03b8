/*
 * Routes newly announced timed requests to the on-screen hints. Start subscribes to the hub's
 * signal, so the hub has to be in place by then. OnNewRequest drops a request without a required
 * item and hands the rest to HintFor, which finds, reuses or creates a hint. Created hints join
 * _requestHints, so the next search covers them too.
 */
#include "game/ui/RequestsReceiver.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "game/characters/Item.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/guests/LimitedInTimeRequest.h"
#include "game/ui/RequestHint.h"

namespace hotel {

void RequestsReceiver::Inject(engine::Injector& injector) {
    injector.Get(_signalHub);
}

void RequestsReceiver::Start() {
    if (!_signalHub) {
        engine::Log::Error("RequestsReceiver '" + name() + "' has no signal hub; no request hint is shown");
        return;
    }
    _signalHub->Get<Signals::NewLimitedInTimeRequest>().On(
        *this, [this](LimitedInTimeRequest* request) { OnNewRequest(request); });
}

void RequestsReceiver::OnNewRequest(LimitedInTimeRequest* request) {
    if (!request || !request->RequiredItem()) return;
    if (RequestHint* hint = HintFor(*request)) hint->AddRequest(*request);
}

RequestHint* RequestsReceiver::HintFor(const LimitedInTimeRequest& request) {
    const std::string& kind = request.RequiredItem()->ItemId();
    // The list is searched twice so that a hint already showing the kind wins over a free one in
    // front of it: with hints [free, soap], a soap request joins the second.
    for (RequestHint* hint : _requestHints)
        if (hint->Item() && hint->Item()->ItemId() == kind) return hint;
    // A hint emptied before it ever had an item is free for any kind.
    for (RequestHint* hint : _requestHints)
        if (!hint->Item()) return hint;
    if (!_requestHintTemplate) {
        // The flag limits this error to one log entry, however many requests arrive.
        if (!_reportedMissingTemplate) {
            _reportedMissingTemplate = true;
            engine::Log::Error("RequestsReceiver '" + name() +
                               "' has no hint template; no request hint is shown");
        }
        return nullptr;
    }
    engine::GameObject* created = engine().Instantiate(*_requestHintTemplate, _requestHintParent);
    RequestHint* hint = created ? created->GetComponent<RequestHint>() : nullptr;
    if (!hint) {
        engine::Log::Error("RequestsReceiver '" + name() + "': template '" + _requestHintTemplate->name() +
                           "' has no RequestHint; no request hint is shown");
        // The instance is not stored without its hint component, so it would otherwise stay in the
        // scene untracked.
        if (created) engine().Destroy(created);
        return nullptr;
    }
    _requestHints.push_back(hint);
    return hint;
}

}  // namespace hotel
