/*
 * Listens to its requests while enabled and shows the reward of each one that pays. OnDone sets
 * the text and restarts the clock; Update counts the time and hides the label when it runs out.
 */
#include "game/ui/RequestRewardView.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/guests/Request.h"
#include "game/ui/NumberFormat.h"

namespace hotel {

void RequestRewardView::Start() {
    Hide();
}

void RequestRewardView::OnEnable() {
    for (Request* request : _requests) {
        if (!request) continue;
        _followed.push_back(
            {engine::Handle<Request>(request), request->Done.Add([this](Request* done) { OnDone(done); })});
    }
}

void RequestRewardView::OnDisable() {
    // The handle is tested because a request may be destroyed before the view is disabled.
    for (Followed& followed : _followed)
        if (followed.request) followed.request->Done.Remove(followed.done);
    _followed.clear();
}

void RequestRewardView::Update() {
    if (IsHidden()) return;
    _shownFor += engine().time().deltaTime();
    if (_shownFor >= _showDuration) Hide();
}

// A request without a reward (a cleaning) shows nothing.
void RequestRewardView::OnDone(Request* request) {
    const float reward = request ? request->Reward() : 0.0f;
    if (reward <= 0.0f) return;
    if (_rewardText) _rewardText->SetText("+" + NumberFormat::General(reward));
    // A second payment while the label is up replaces the text and gets the full duration.
    _shownFor = 0.0f;
    Show();
}

}  // namespace hotel
