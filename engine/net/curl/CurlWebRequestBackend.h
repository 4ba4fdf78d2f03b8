#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/net/WebRequestBackend.h"

namespace engine {

// Desktop requests through libcurl's multi interface: transfers advance inside Poll without blocking,
// so everything stays on the main thread.
class CurlWebRequestBackend : public WebRequestBackend {
public:
    CurlWebRequestBackend();
    ~CurlWebRequestBackend() override;
    CurlWebRequestBackend(const CurlWebRequestBackend&) = delete;
    CurlWebRequestBackend& operator=(const CurlWebRequestBackend&) = delete;

    void StartGet(Id id, const std::string& url) override;
    void Cancel(Id id) override;
    void Poll(std::vector<std::pair<Id, WebResponse>>& finished) override;

    // Waits up to `milliseconds` for network activity; for tools and tests that have no frame to wait for.
    void WaitForActivity(int milliseconds);

private:
    struct Transfer;

    void* multi_ = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<Id, WebResponse>> failedAtStart_;
};

}  // namespace engine
