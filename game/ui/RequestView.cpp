/*
 * Shows the marker when one of its requests is raised and hides it when one ends, firing the
 * matching event list each time. Subscriptions last from enabling to disabling.
 */
#include "game/ui/RequestView.h"

#include "game/guests/Request.h"

namespace hotel {

void RequestView::Start() {
    Hide();
}

void RequestView::OnEnable() {
    for (Request* request : _requests) {
        if (!request) continue;
        Followed followed{engine::Handle<Request>(request), {}, {}};
        followed.requested = request->Requested.Add([this] { Show(); });
        followed.end = request->End.Add([this](Request* ended) { OnRequestEnd(ended); });
        _followed.push_back(followed);
    }
}

void RequestView::OnDisable() {
    for (Followed& followed : _followed) {
        // A destroyed request has no listeners left to remove.
        if (!followed.request) continue;
        followed.request->Requested.Remove(followed.requested);
        followed.request->End.Remove(followed.end);
    }
    _followed.clear();
}

void RequestView::Show() {
    View::Show();
    _eventsOnStart.Invoke();
}

void RequestView::OnRequestEnd(Request*) {
    // The end listeners run while the marker is still shown; the Hide in Start fires none.
    _eventsOnEnd.Invoke();
    Hide();
}

}  // namespace hotel
