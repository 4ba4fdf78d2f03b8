#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebRequests.h"
#include "engine/net/curl/CurlWebRequestBackend.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::WebResponse;

// A one-connection-at-a-time HTTP server on the loopback address: answers every request with `reply`,
// or holds the connection open without a word when `reply` is empty.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
        for (int client : held_) close(client);
    }

    std::string url(const std::string& path = "/check") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

private:
    void Serve() {
        while (!stopping_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = read(client, buffer, sizeof buffer);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            ++requests_;
            if (reply_.empty()) {
                held_.push_back(client);
                continue;
            }
            (void)!write(client, reply_.data(), reply_.size());
            close(client);
        }
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
};

std::string HttpReply(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class WebRequestsTest : public ::testing::Test {
protected:
    WebRequestsTest() {
        auto backend = std::make_unique<engine::CurlWebRequestBackend>();
        curl = backend.get();
        requests = std::make_unique<engine::WebRequests>(std::move(backend));
    }

    // Lets the network work without moving the requests' clocks, until nothing is pending.
    void UntilAnswered() {
        for (int i = 0; i < 400 && requests->pending() > 0; ++i) {
            curl->WaitForActivity(50);
            requests->Update(0.0);
        }
    }

    engine::CurlWebRequestBackend* curl = nullptr;
    std::unique_ptr<engine::WebRequests> requests;
};

TEST_F(WebRequestsTest, AnAnswerComesBackOnceThroughUpdate) {
    LoopbackServer server(HttpReply(200, "pong"));
    std::vector<WebResponse> answers;
    requests->Get(server.url(), 5.0, [&](const WebResponse& r) { answers.push_back(r); });
    EXPECT_TRUE(answers.empty()) << "never inside Get";
    UntilAnswered();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].body, "pong");
}

TEST_F(WebRequestsTest, FailuresSayWhy) {
    LoopbackServer missing(HttpReply(404, "no"));
    int closedPort = 0;
    {
        LoopbackServer gone(HttpReply(200, ""));
        closedPort = std::stoi(gone.url("").substr(std::string("http://127.0.0.1:").size()));
    }
    struct Case {
        std::string url;
        std::string error;
    };
    const std::vector<Case> cases = {
        {missing.url(), "HTTP status 404"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/check", "connect"},
        {"file:///etc/passwd", "only http and https addresses are requested"},
        {"ftp://127.0.0.1/", "only http and https addresses are requested"},
        {"http://127.0.0.1/a b", "spaces or control characters"},
    };
    for (const auto& c : cases) {
        std::optional<WebResponse> answer;
        requests->Get(c.url, 5.0, [&](const WebResponse& r) { answer = r; });
        UntilAnswered();
        ASSERT_TRUE(answer) << c.url;
        EXPECT_FALSE(answer->ok) << c.url;
        EXPECT_NE(answer->error.find(c.error), std::string::npos) << c.url << ": " << answer->error;
    }
}

TEST_F(WebRequestsTest, ARequestThatNeverAnswersEndsAtItsTimeOut) {
    LoopbackServer silent("");
    int calls = 0;
    std::string error;
    requests->Get(silent.url(), 1.0, [&](const WebResponse& r) {
        ++calls;
        error = r.error;
    });
    for (int i = 0; i < 200 && silent.requests() == 0; ++i) {
        curl->WaitForActivity(20);
        requests->Update(0.0);
    }
    for (int i = 0; i < 3; ++i) requests->Update(0.25);
    EXPECT_EQ(calls, 0) << "0.75 s of 1 s";
    requests->Update(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, "timed out");
    requests->Update(5.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestsTest, ACancelledRequestNeverCallsBack) {
    LoopbackServer server(HttpReply(200, "pong"));
    bool called = false;
    const auto id = requests->Get(server.url(), 5.0, [&](const WebResponse&) { called = true; });
    requests->Cancel(id);
    EXPECT_EQ(requests->pending(), 0u);
    for (int i = 0; i < 5; ++i) requests->Update(1.0);
    EXPECT_FALSE(called);
}

TEST(WebRequestsWithoutNetwork, EveryRequestFailsOnTheNextUpdate) {
    engine::WebRequests requests;
    std::optional<WebResponse> answer;
    requests.Get("https://example.invalid/", 5.0, [&](const WebResponse& r) { answer = r; });
    EXPECT_FALSE(answer);
    requests.Update(0.0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
}

}  // namespace

namespace {

TEST(WebRequestsInTheFrame, AnswersArriveDuringAFrameEvenWhilePaused) {
    engine::Engine engine;
    engine.time().SetTimeScale(0.0f);
    std::vector<std::string> answers;
    engine.net().Get("ftp://example.invalid/", 5.0,
                     [&](const WebResponse& r) { answers.push_back(r.error); });
    EXPECT_TRUE(answers.empty());
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(answers.size(), 1u) << "delivered by the frame, even while the game is paused";
}

}  // namespace
