#pragma once

#include "engine/net/WebRequestBackend.h"

namespace engine {

// Browser requests through fetch(): the page's event loop runs them and Poll collects what ended.
class FetchWebRequestBackend : public WebRequestBackend {
public:
    void StartGet(Id id, const std::string& url) override;
    void Cancel(Id id) override;
    void Poll(std::vector<std::pair<Id, WebResponse>>& finished) override;
};

}  // namespace engine
