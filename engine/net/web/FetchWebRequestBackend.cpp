#include "engine/net/web/FetchWebRequestBackend.h"

#include <emscripten.h>

#include <string>

// clang-format off
// The JavaScript side keeps the running fetches (with their abort controllers) and a queue of ended ones.
// Ids travel as doubles: exact for every id below 2^53.
EM_JS(void, hotel_net_start, (double id, const char* url), {
    const net = Module.hotelNet || (Module.hotelNet = {running: new Map(), ended: []});
    const abort = new AbortController();
    net.running.set(id, abort);
    fetch(UTF8ToString(url), {cache: "no-store", signal: abort.signal})
        .then(function(r) { return r.text().then(function(t) { return {ok: r.ok, status: r.status, body: t, error: r.ok ? "" : "HTTP status " + r.status}; }); })
        .catch(function(e) { return {ok: false, status: 0, body: "", error: String(e && e.message || e)}; })
        .then(function(result) {
            if (!net.running.delete(id)) return;
            result.id = id;
            net.ended.push(result);
        });
});

EM_JS(void, hotel_net_cancel, (double id), {
    const net = Module.hotelNet;
    if (!net) return;
    const abort = net.running.get(id);
    net.running.delete(id);
    if (abort) abort.abort();
});

EM_JS(int, hotel_net_ended, (), {
    return Module.hotelNet ? Module.hotelNet.ended.length : 0;
});

// Reads the first ended request: its id, status and whether it succeeded; the lengths of its body and
// error text (in UTF-8 bytes) so that the caller can make room for them.
EM_JS(void, hotel_net_peek, (double* id, int* status, int* ok, int* bodyBytes, int* errorBytes), {
    const r = Module.hotelNet.ended[0];
    HEAPF64[id >> 3] = r.id;
    HEAP32[status >> 2] = r.status;
    HEAP32[ok >> 2] = r.ok ? 1 : 0;
    HEAP32[bodyBytes >> 2] = lengthBytesUTF8(r.body);
    HEAP32[errorBytes >> 2] = lengthBytesUTF8(r.error);
});

EM_JS(void, hotel_net_take, (char* body, int bodySize, char* error, int errorSize), {
    const r = Module.hotelNet.ended.shift();
    stringToUTF8(r.body, body, bodySize);
    stringToUTF8(r.error, error, errorSize);
});

// clang-format on

namespace engine {

void FetchWebRequestBackend::StartGet(Id id, const std::string& url) {
    hotel_net_start(static_cast<double>(id), url.c_str());
}

void FetchWebRequestBackend::Cancel(Id id) {
    hotel_net_cancel(static_cast<double>(id));
}

void FetchWebRequestBackend::Poll(std::vector<std::pair<Id, WebResponse>>& finished) {
    while (hotel_net_ended() > 0) {
        double id = 0;
        int status = 0, ok = 0, bodyBytes = 0, errorBytes = 0;
        hotel_net_peek(&id, &status, &ok, &bodyBytes, &errorBytes);
        std::string body(static_cast<std::size_t>(bodyBytes) + 1, '\0');
        std::string error(static_cast<std::size_t>(errorBytes) + 1, '\0');
        hotel_net_take(body.data(), bodyBytes + 1, error.data(), errorBytes + 1);
        body.resize(static_cast<std::size_t>(bodyBytes));
        error.resize(static_cast<std::size_t>(errorBytes));
        finished.emplace_back(static_cast<Id>(id),
                              WebResponse{ok != 0, status, std::move(body), std::move(error)});
    }
}

}  // namespace engine
