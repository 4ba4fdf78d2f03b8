/*
 * Runs each GET as a libcurl easy handle attached to one multi handle. StartGet only sets the
 * transfer up; Poll drives all of them, turns the ended ones into responses and frees their
 * handles. The request id is stored in the easy handle, which is how Poll gets from a libcurl
 * message back to the entry in transfers_.
 */
#include "engine/net/curl/CurlWebRequestBackend.h"

#include <curl/curl.h>

namespace engine {

namespace {

// libcurl wants one global initialisation before any handle; it is safe to repeat with a count.
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// Returning fewer bytes than were handed over would make libcurl abort the transfer, so the full
// count is reported.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// Answers larger than this are cut off with an error: a check or a config never needs more.
constexpr curl_off_t kMaxBodyBytes = 4 * 1024 * 1024;

}  // namespace

// libcurl holds the address of `body` while the transfer runs, so a Transfer must stay where it
// is; the map keeps it behind a unique_ptr.
struct CurlWebRequestBackend::Transfer {
    CURL* easy = nullptr;
    std::string body;
};

CurlWebRequestBackend::CurlWebRequestBackend() {
    // A function-local static: the first back end initialises libcurl, later ones reuse it, and
    // the cleanup waits for program exit.
    static CurlGlobal global;
    multi_ = curl_multi_init();
}

CurlWebRequestBackend::~CurlWebRequestBackend() {
    // Easy handles are detached and freed before the multi handle they belong to.
    for (auto& [id, transfer] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlWebRequestBackend::StartGet(Id id, const std::string& url) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy || !multi_) {
        // The failure is queued instead of reported here, so that it reaches the caller through
        // Poll like other results.
        failedAtStart_.emplace_back(id, WebResponse{false, 0, {}, "the network library could not start"});
        if (transfer->easy) curl_easy_cleanup(transfer->easy);
        return;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so the protocol limit has to be set for their targets too.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, kMaxBodyBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    // No data moves yet; the transfer advances when Poll calls curl_multi_perform.
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.emplace(id, std::move(transfer));
}

void CurlWebRequestBackend::Cancel(Id id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    curl_easy_cleanup(it->second->easy);
    transfers_.erase(it);
}

void CurlWebRequestBackend::Poll(std::vector<std::pair<Id, WebResponse>>& finished) {
    for (auto& failed : failedAtStart_) finished.push_back(std::move(failed));
    failedAtStart_.clear();
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        // The message is valid only until its handle is removed, so the result is read first and
        // the handle is freed at the end of the loop.
        if (message->msg != CURLMSG_DONE) continue;
        void* tag = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        const Id id = static_cast<Id>(reinterpret_cast<std::uintptr_t>(tag));
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        WebResponse response;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A transfer can fail after its headers came, so `status` may be 200 here while `ok` stays
        // false, for example when the connection breaks in the middle of the body.
        if (message->data.result != CURLE_OK) {
            response.error = curl_easy_strerror(message->data.result);
        } else if (status < 200 || status >= 300) {
            // The body of an error answer is dropped with the transfer; only the status is passed
            // on.
            response.error = "HTTP status " + std::to_string(status);
        } else {
            response.ok = true;
            response.body = std::move(it->second->body);
        }
        finished.emplace_back(id, std::move(response));
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
        curl_easy_cleanup(it->second->easy);
        transfers_.erase(it);
    }
}

void CurlWebRequestBackend::WaitForActivity(int milliseconds) {
    // curl_multi_poll would sleep for the full time with no transfers. The wait itself completes
    // nothing: Poll must follow.
    if (transfers_.empty()) return;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, nullptr);
}

}  // namespace engine
