#pragma once

#include <string>

namespace engine {

// What a finished request reports: `ok` only for an HTTP answer in the 200s; otherwise `error` says why
// (no connection, a time-out, a refused address, an HTTP error status).
struct WebResponse {
    bool ok = false;
    int status = 0;
    std::string body;
    std::string error;
};

}  // namespace engine
