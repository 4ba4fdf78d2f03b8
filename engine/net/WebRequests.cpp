/*
 * Keeps the list of unanswered requests and matches the back end's answers to them by id. Get adds
 * an entry and starts its transfer; a refused address gets an entry too, with a reason and no
 * transfer, so its failure also waits for Update. Update takes in answers, then counts down the
 * time left, and both paths end in Finish.
 */
#include "engine/net/WebRequests.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Why an address is not requested, or empty when it may be.
std::string RefusalOf(const std::string& url) {
    if (!StartsWithNoCase(url, "https://") && !StartsWithNoCase(url, "http://"))
        return "only http and https addresses are requested";
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return "the address holds spaces or control characters";
    }
    return {};
}

}  // namespace

WebRequests::WebRequests(std::unique_ptr<WebRequestBackend> backend) : backend_(std::move(backend)) {}

WebRequests::~WebRequests() {
    for (auto& request : requests_) {
        if (request.started) backend_->Cancel(request.id);
    }
}

void WebRequests::SetBackend(std::unique_ptr<WebRequestBackend> backend) {
    // Cancelling has to reach the old back end, so it comes before the swap. The entries stay, and
    // the next Update fails them with this reason.
    for (auto& request : requests_) {
        if (request.started) backend_->Cancel(request.id);
        request.started = false;
        request.refusal = "the network back end changed";
    }
    backend_ = std::move(backend);
}

WebRequestBackend::Id WebRequests::Get(const std::string& url, double timeoutSeconds, Callback callback) {
    const auto id = nextId_++;
    // A NaN, infinite or negative time-out becomes 0, so the request ends in the next Update
    // unless that poll already brings its answer.
    if (!std::isfinite(timeoutSeconds) || timeoutSeconds < 0.0) timeoutSeconds = 0.0;
    std::string refusal = RefusalOf(url);
    const bool start = refusal.empty();
    requests_.push_back({id, timeoutSeconds, std::move(callback), start, std::move(refusal)});
    if (start) backend_->StartGet(id, url);
    return id;
}

void WebRequests::Cancel(WebRequestBackend::Id id) {
    auto it = std::find_if(requests_.begin(), requests_.end(), [id](const Pending& p) { return p.id == id; });
    if (it == requests_.end()) return;
    if (it->started) backend_->Cancel(id);
    requests_.erase(it);
}

void WebRequests::Update(double realSeconds) {
    finished_.clear();
    // Answers come before the countdown, so one that arrives in the frame its time would run out
    // is still delivered.
    backend_->Poll(finished_);
    for (auto& [id, response] : finished_) Finish(id, response);

    if (!std::isfinite(realSeconds) || realSeconds < 0.0) realSeconds = 0.0;
    // Collected first, because Finish erases from requests_ and a callback may call Get, either of
    // which would upset the loop over it.
    std::vector<std::pair<WebRequestBackend::Id, WebResponse>> ended;
    for (auto& request : requests_) {
        if (!request.refusal.empty()) {
            ended.emplace_back(request.id, WebResponse{false, 0, {}, request.refusal});
            continue;
        }
        request.timeLeft -= realSeconds;
        // The margin absorbs rounding: 1.0 less ten steps of 0.1 leaves about 1.4e-16, not 0.
        if (request.timeLeft <= 1e-9) ended.emplace_back(request.id, WebResponse{false, 0, {}, "timed out"});
    }
    for (const auto& [id, response] : ended) {
        // An earlier callback in this loop may have cancelled this request; then Find gives null
        // and Finish does nothing.
        if (const Pending* request = Find(id); request && request->started) backend_->Cancel(id);
        Finish(id, response);
    }
}

WebRequests::Pending* WebRequests::Find(WebRequestBackend::Id id) {
    for (auto& request : requests_) {
        if (request.id == id) return &request;
    }
    return nullptr;
}

void WebRequests::Finish(WebRequestBackend::Id id, const WebResponse& response) {
    auto it = std::find_if(requests_.begin(), requests_.end(), [id](const Pending& p) { return p.id == id; });
    if (it == requests_.end()) return;
    // The callback is moved out and the entry erased before the call, since the callback may
    // itself change requests_.
    Callback callback = std::move(it->callback);
    requests_.erase(it);
    if (callback) callback(response);
}

}  // namespace engine
