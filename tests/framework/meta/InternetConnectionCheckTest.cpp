/*
 * Runs the connection check and its blocking notice against real HTTP on the local machine.
 * OfflineScene installs the curl backend, binds the check settings and, if asked to block, adds
 * the dialog controller that listens to the checker. Game time moves in stepped frames while
 * answers arrive in real time, so tests step past an interval, wait for the answer and then step a
 * little more for the notice to react.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/net/LoopbackServer.h"
#include "engine/net/WebRequests.h"
#include "engine/net/curl/CurlWebRequestBackend.h"
#include "framework/meta/InternetConnectionCheckController.h"
#include "framework/meta/MetaTestParts.h"
#include "framework/meta/NoInternetDialogController.h"
#include "framework/ui/UIScene.h"

namespace {

using namespace OrvexCore::Game;
using test_net::HttpReply;
using test_net::LoopbackServer;

// A scene with the check and, when blocking, the notice, over the real HTTP client: requests go to
// a loopback server or to a port nothing listens on.
class OfflineScene : public UIScene {
public:
    OfflineScene(bool enable, bool block) {
        folder.Write("UI/NoInternet", ProjectAsset("UI/NoInternet"));
        settings.uiWindows.windows = {{"NoInternet", "UI/NoInternet"}};
        check.enable.SetCommonValue(enable);
        check.blockGameWhenNoConnection.SetCommonValue(block);
        // By default the check fails to connect. Tests that want an answer put a server's url here
        // after construction.
        check.url = ClosedPort();
        auto backend = std::make_unique<engine::CurlWebRequestBackend>();
        // The engine takes ownership of the backend on the next line, so this plain pointer is
        // kept to wait on the network later.
        curl = backend.get();
        engine.net().SetBackend(std::move(backend));
        Start();
        project.container().BindInstance(check);
        checker = &scene->Instantiate<Controllers::InternetConnectionCheckController>();
        checker->Initialize();
        if (block) {
            // The dialog controller is injected with the checker, so the checker is bound first.
            scene->BindInstance(*checker);
            dialogs = &scene->Instantiate<Controllers::NoInternetDialogController>();
        }
    }

    // Starts a server to be given a free port, reads the number from its url and lets the server
    // go at the end of the block, so connecting to that port is refused. The stoi call stops at
    // the first character that is not a digit.
    static std::string ClosedPort() {
        int port = 0;
        {
            LoopbackServer gone(HttpReply(200, ""));
            port = std::stoi(gone.url("").substr(std::string("http://127.0.0.1:").size()));
        }
        return "http://127.0.0.1:" + std::to_string(port) + "/check";
    }
    // Real seconds of 1/60 s frames, letting the network answer between frames.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            // Waits in real time only while a request is pending, so idle seconds pass as fast as
            // frames can be stepped.
            if (engine.net().pending() > 0) curl->WaitForActivity(20);
            driver.Step();
        }
    }
    void UntilAnswered() {
        // The limit of 200 rounds keeps a request that never finishes from hanging the test.
        for (int i = 0; i < 200 && engine.net().pending() > 0; ++i) {
            curl->WaitForActivity(20);
            driver.Step();
        }
    }
    bool paused() { return engine.time().timeScale() == 0.0f; }
    Views::UI::NoInternetDialog* notice() { return dialogs ? dialogs->dialog() : nullptr; }

    Settings::GameCoreSettings::InternetConnectionCheck check;
    engine::CurlWebRequestBackend* curl = nullptr;
    Controllers::InternetConnectionCheckController* checker = nullptr;
    Controllers::NoInternetDialogController* dialogs = nullptr;
};

TEST(InternetConnectionCheck, SwitchedOffItNeverSendsAndNothingBlocks) {
    LoopbackServer server(HttpReply(200, "ok"));
    OfflineScene scene(false, true);
    // A live server, so that any request sent by mistake would be counted.
    scene.check.url = server.url();
    int errors = 0;
    scene.checker->onError.On([&] { ++errors; });
    // Covers two full intervals of 10 seconds.
    scene.Seconds(25);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(scene.checker->hasConnection());
    EXPECT_FALSE(scene.notice());
}

TEST(InternetConnectionCheck, OfflineTheNoticeOpensAfterTheFirstFailedCheckAndBlocks) {
    OfflineScene scene(true, true);
    int errors = 0;
    scene.checker->onError.On([&] { ++errors; });
    scene.Seconds(9.9);
    EXPECT_EQ(scene.engine.net().pending(), 0u) << "the first request goes out after the interval";
    // The two calls step 594 and 12 frames, so the 600th frame, where the 10 second interval ends,
    // falls within the second.
    scene.Seconds(0.2);
    scene.UntilAnswered();
    scene.Seconds(0.1);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(scene.checker->hasConnection());
    ASSERT_TRUE(scene.notice());
    EXPECT_TRUE(scene.paused());
    EXPECT_TRUE(scene.notice()->btnRefresh()->gameObject().activeSelf());
}

TEST(InternetConnectionCheck, RefreshWaitsLongerEachClickAndTheConnectionComingBackCloses) {
    LoopbackServer failing(HttpReply(503, "down"));
    OfflineScene scene(true, true);
    // The checker reads the url from the bound settings when it sends, so changing it here
    // redirects the next check.
    scene.check.url = failing.url();
    // Starts a check at once instead of after the 10 second interval.
    scene.checker->Restart();
    scene.UntilAnswered();
    scene.Seconds(0.1);
    ASSERT_TRUE(scene.notice());
    // Each click adds 0.75 seconds to the wait, up to 3 seconds; the fifth would otherwise wait
    // 3.75.
    const double delays[] = {0.75, 1.5, 2.25, 3.0, 3.0};
    for (double delay : delays) {
        const int before = failing.requests();
        scene.notice()->btnRefresh()->onClick.Invoke();
        EXPECT_TRUE(scene.notice()->spinner()->activeSelf()) << "a spinner while the check runs";
        // Stops 0.1 seconds short of the delay to show that nothing was sent yet, then steps 0.2
        // to cross it. For 0.75 that is 39 frames and then 12, with the request due around frame
        // 45.
        scene.Seconds(delay - 0.1);
        EXPECT_EQ(failing.requests(), before) << delay;
        scene.Seconds(0.2);
        scene.UntilAnswered();
        scene.Seconds(0.05);
        EXPECT_EQ(failing.requests(), before + 1) << delay;
        EXPECT_TRUE(scene.notice()->btnRefresh()->gameObject().activeSelf())
            << "the failure brings refresh back";
        EXPECT_TRUE(scene.paused());
    }

    LoopbackServer online(HttpReply(204, ""));
    scene.check.url = online.url();
    // Nobody clicks refresh this time; the regular check after 10 seconds finds the connection.
    scene.Seconds(10.5);
    scene.UntilAnswered();
    scene.Seconds(0.1);
    EXPECT_TRUE(scene.checker->hasConnection());
    EXPECT_FALSE(scene.notice()) << "closed at the next check";
    // The pause is checked later than the notice, leaving time for the game to resume.
    scene.Seconds(1.5);
    EXPECT_FALSE(scene.paused());
}

TEST(InternetConnectionCheck, WithoutBlockingTheChecksRunButNothingReacts) {
    LoopbackServer server(HttpReply(200, "ok"));
    OfflineScene scene(true, false);
    scene.check.url = server.url();
    int successes = 0;
    scene.checker->onSuccess.On([&] { ++successes; });
    scene.Seconds(10.2);
    scene.UntilAnswered();
    scene.Seconds(10.2);
    scene.UntilAnswered();
    EXPECT_EQ(successes, 2);
    EXPECT_FALSE(scene.paused());
}

}  // namespace
