/*
 * Runs WebRequests over a curl backend against a server on the loopback interface, and checks when
 * and how each answer reaches its callback. A request is started with Get, the backend waits for
 * socket activity, and Update then hands over the answer. Update also carries the time that counts
 * toward a request's time-out, so the tests pass zero to let the network work and a positive value
 * to let time run. The last two tests do without a server: one has no backend, the other goes
 * through a whole engine frame.
 */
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

#include "engine/net/LoopbackServer.h"
#include "engine/net/WebRequests.h"
#include "engine/net/curl/CurlWebRequestBackend.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::WebResponse;

using test_net::HttpReply;
using test_net::LoopbackServer;

class WebRequestsTest : public ::testing::Test {
protected:
    WebRequestsTest() {
        // The raw pointer is taken before the move, because requests owns the backend afterwards;
        // curl stays valid only as long as requests does.
        auto backend = std::make_unique<engine::CurlWebRequestBackend>();
        curl = backend.get();
        requests = std::make_unique<engine::WebRequests>(std::move(backend));
    }

    // Lets the network work without moving the requests' clocks, until nothing is pending.
    void UntilAnswered() {
        // The round limit turns a lost answer into a failed assertion in the caller instead of a
        // hang.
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
        // The server lives only to obtain a port: once this scope ends nothing listens there, so a
        // connection is refused. Its number is what follows the prefix in the address.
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
        // Only a part of the message is compared, so an error may carry more detail around it.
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
    // Waits until the server has seen the request, using none of its one second.
    for (int i = 0; i < 200 && silent.requests() == 0; ++i) {
        curl->WaitForActivity(20);
        requests->Update(0.0);
    }
    // Quarters are exact in binary, so three updates make exactly 0.75 and the fourth lands
    // exactly on the limit of 1.0.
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
    // The five updates below add up to the 5.0 s time-out, so neither an answer nor a time-out may
    // reach the callback of a cancelled request.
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
    // The scheme is refused without any network traffic, so a single frame is enough to deliver
    // the answer.
    engine.net().Get("ftp://example.invalid/", 5.0,
                     [&](const WebResponse& r) { answers.push_back(r.error); });
    EXPECT_TRUE(answers.empty());
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(answers.size(), 1u) << "delivered by the frame, even while the game is paused";
}

}  // namespace
