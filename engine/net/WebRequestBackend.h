#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

// The platform's way of making HTTP requests. Transfers run in the background of the platform (never on
// a thread that touches the game); Poll hands over the ones that ended since the last call.
class WebRequestBackend {
public:
    using Id = std::uint64_t;

    virtual ~WebRequestBackend() = default;
    virtual void StartGet(Id id, const std::string& url) = 0;
    virtual void Cancel(Id id) = 0;
    virtual void Poll(std::vector<std::pair<Id, WebResponse>>& finished) = 0;
};

// For platforms without a network: every request fails on the next poll.
class NoWebRequestBackend : public WebRequestBackend {
public:
    void StartGet(Id id, const std::string&) override { pending_.push_back(id); }
    void Cancel(Id id) override { std::erase(pending_, id); }
    void Poll(std::vector<std::pair<Id, WebResponse>>& finished) override {
        for (Id id : pending_)
            finished.emplace_back(id, WebResponse{false, 0, {}, "this platform has no network"});
        pending_.clear();
    }

private:
    std::vector<Id> pending_;
};

}  // namespace engine
