/*
 * Collects requests for one item and keeps the count and ring in step with them. Adding or ending
 * a request refreshes both at once, while progress events only set a flag that LateUpdate turns
 * into a single redraw. Handles let entries outlive their requests.
 */
#include "game/ui/RequestHint.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Item.h"
#include "game/core/CircleLoader.h"
#include "game/guests/LimitedInTimeRequest.h"

namespace hotel {

void RequestHint::AddRequest(LimitedInTimeRequest& request) {
    // Only the first request of an empty hint sets the item and icon, so later ones must want the
    // same item.
    if (_requests.empty()) {
        gameObject().SetActive(true);
        _item = request.RequiredItem();
        if (_icon && _item) _icon->SetSprite(_item->Icon());
    }
    Counted counted{engine::Handle<LimitedInTimeRequest>(&request), {}, {}};
    counted.endToken = request.End.Add([this](Request* ended) { OnRequestEnd(ended); });
    // Every counted request drives the timer, so the ring always shows the one with the most time left.
    counted.progressToken = request.ProgressChanged.Add([this](float) { _progressChanged = true; });
    _requests.push_back(counted);
    Actualize();
}

void RequestHint::OnRequestEnd(Request* request) {
    auto it = std::find_if(_requests.begin(), _requests.end(), [&](const Counted& c) {
        return static_cast<Request*>(c.request.get()) == request;
    });
    if (it == _requests.end()) return;
    // Both listeners go before the entry is erased, because the tokens are stored in it.
    Unsubscribe(*it);
    _requests.erase(it);
    Actualize();
}

void RequestHint::Actualize() {
    // Dropping entries of destroyed requests first keeps them out of the count and lets the loop
    // below use each request unchecked.
    std::erase_if(_requests, [](const Counted& c) { return !c.request; });
    if (_requests.empty()) {
        gameObject().SetActive(false);
        return;
    }
    if (_countText) _countText->SetText(std::to_string(_requests.size()));
    float most = 0.0f;
    for (const Counted& c : _requests) most = std::max(most, c.request->Progress());
    ShowProgress(most);
}

void RequestHint::LateUpdate() {
    if (!_progressChanged) return;
    _progressChanged = false;
    float most = 0.0f;
    for (const Counted& c : _requests)
        if (c.request) most = std::max(most, c.request->Progress());
    ShowProgress(most);
}

void RequestHint::ShowProgress(float progress) {
    _shownProgress = progress;
    if (_loader) _loader->SetProgress(progress);
}

void RequestHint::Unsubscribe(Counted& counted) {
    if (!counted.request) return;
    counted.request->End.Remove(counted.endToken);
    counted.request->ProgressChanged.Remove(counted.progressToken);
}

void RequestHint::OnDestroy() {
    // The listeners capture this hint, so none may stay on a living request.
    for (Counted& c : _requests) Unsubscribe(c);
    _requests.clear();
}

}  // namespace hotel
