#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequestBackend.h"

namespace engine {

// HTTP GET requests whose answers come back as callbacks on the main thread, in Update. Each request has
// a time-out in real seconds, counted from the real time Update is given, so a request that never
// answers ends with an error and a paused game still sees it end.
class WebRequests {
public:
    using Callback = std::function<void(const WebResponse&)>;

    explicit WebRequests(
        std::unique_ptr<WebRequestBackend> backend = std::make_unique<NoWebRequestBackend>());
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    void SetBackend(std::unique_ptr<WebRequestBackend> backend);

    // Only http and https addresses are requested; anything else fails (in the next Update) without
    // reaching the network. The callback runs exactly once.
    WebRequestBackend::Id Get(const std::string& url, double timeoutSeconds, Callback callback);
    // The callback of a cancelled request never runs.
    void Cancel(WebRequestBackend::Id id);
    // Delivers what finished, then ends the requests whose time ran out.
    void Update(double realSeconds);

    std::size_t pending() const { return requests_.size(); }

private:
    struct Pending {
        WebRequestBackend::Id id;
        double timeLeft;
        Callback callback;
        bool started;
        std::string refusal;
    };

    Pending* Find(WebRequestBackend::Id id);
    void Finish(WebRequestBackend::Id id, const WebResponse& response);

    std::unique_ptr<WebRequestBackend> backend_;
    std::vector<Pending> requests_;
    std::vector<std::pair<WebRequestBackend::Id, WebResponse>> finished_;
    WebRequestBackend::Id nextId_ = 1;
};

}  // namespace engine
