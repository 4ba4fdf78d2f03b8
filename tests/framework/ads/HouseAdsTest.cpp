/*
 * Checks the house ads, which are shown as UI cards and a strip: an interstitial and a rewarded
 * video with countdowns, a banner and a consent question. HouseAdsScene binds them in a container
 * over a headless engine; tests fetch one with Get, let time pass with Seconds and invoke the
 * card's buttons directly. A save backend can be passed in from outside and shared by two scenes,
 * which is how a saved answer is carried over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "framework/ads/HouseAdsBannerRunner.h"
#include "framework/ads/HouseAdsConsent.h"
#include "framework/ads/HouseAdsInterstitialRunner.h"
#include "framework/ads/HouseAdsProvider.h"
#include "framework/ads/HouseAdsRVRunner.h"
#include "framework/ui/UITemplates.h"

namespace {

using namespace OrvexCore::Game;

// The house ads over the project's own templates, with short countdowns, and a store that outlives
// the context so that a second context reads what the first saved.
class HouseAdsScene {
public:
    explicit HouseAdsScene(
        std::shared_ptr<engine::MemorySaveBackend> saved = std::make_shared<engine::MemorySaveBackend>())
        : backend(std::move(saved)), engine(Config()), driver(engine) {
        // Set before the container starts and before a runner is resolved.
        settings.interstitialSeconds = 2.0f;
        settings.rewardedSeconds = 3.0f;
        settings.rewardAmount = 2;
        container.BindInstance(store);
        container.BindInstance(templates);
        container.BindInstance(settings);
        container.Bind<Ads::HouseAdsProvider>().AsSingle();
        container.BindInterfacesTo<Ads::HouseAdsInterstitialRunner>().AsSingle();
        container.BindInterfacesTo<Ads::HouseAdsRVRunner>().AsSingle();
        container.BindInterfacesTo<Ads::HouseAdsBannerRunner>().AsSingle();
        container.BindInterfacesTo<Ads::HouseAdsConsent>().AsSingle();
        // Initialize is not called here, so the consent test calls Start by hand.
        container.Start();
    }
    template <class T>
    T& Get() {
        // Tests ask for the concrete classes, which resolve even though they are bound through
        // BindInterfacesTo.
        return container.Resolve<T>();
    }
    void Seconds(double seconds) { driver.RunSeconds(seconds); }

    // Members are built in this order: the store needs the backend, and the templates need the
    // engine and the assets. The container comes last and is destroyed first, while what it was
    // given still exists.
    std::shared_ptr<engine::MemorySaveBackend> backend;
    engine::SaveStore store{backend, "save"};
    engine::Engine engine;
    engine::HeadlessDriver driver;
    engine::AssetStore assets{engine};
    Views::UI::UITemplates templates{engine, assets};
    Ads::HouseAdsSettings settings;
    engine::Container container{&engine, "Ads"};

private:
    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.assetsRoot = std::string(HOTEL_SOURCE_DIR) + "/assets";
        return config;
    }
};

TEST(HouseAds, AnInterstitialCanBeClosedOnlyAfterItsCountdownEvenWhilePaused) {
    HouseAdsScene scene;
    auto& runner = scene.Get<Ads::HouseAdsInterstitialRunner>();
    int opened = 0, closed = 0;
    runner.onOpen.On([&] { ++opened; });
    runner.onClose.On([&] { ++closed; });
    ASSERT_TRUE(runner.IsLoaded());
    auto result = runner.TryRun("level_win");
    ASSERT_TRUE(result);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(runner.IsLoaded()) << "one card at a time";
    EXPECT_FALSE(runner.TryRun("again"));
    bool resultClosed = false;
    // The card closes only through its button, so a listener added after TryRun still hears the
    // close.
    result->onClose.On([&] { resultClosed = true; });

    scene.engine.time().SetTimeScale(0.0f);
    scene.Seconds(1.0);
    ASSERT_TRUE(runner.card());
    EXPECT_FALSE(runner.card()->closable());
    // Invoke goes straight to the button's listeners, past the pointer, so the card itself has to
    // refuse an early close.
    runner.card()->_btnClose->onClick.Invoke();
    EXPECT_EQ(closed, 0) << "not before the countdown is over";
    // 1.0 and 1.2 make 2.2 s, past the 2 s countdown, although the time scale is 0.
    scene.Seconds(1.2);
    EXPECT_TRUE(runner.card()->closable()) << "the card counts real time";
    EXPECT_TRUE(runner.card()->_btnClose->gameObject().activeSelf());
    runner.card()->_btnClose->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(resultClosed);
    EXPECT_FALSE(runner.showing());
    scene.Seconds(0.1);
    EXPECT_TRUE(runner.IsLoaded());
}

TEST(HouseAds, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    HouseAdsScene scene;
    auto& runner = scene.Get<Ads::HouseAdsRVRunner>();
    int earned = 0;
    runner.onEarn.On([&](int amount) { earned += amount; });

    auto early = runner.TryRun("rv_booster");
    ASSERT_TRUE(early);
    scene.Seconds(1.5);
    // Unlike the interstitial, this card can be closed during its countdown, at the cost of the
    // reward.
    runner.card()->_btnClose->onClick.Invoke();
    EXPECT_FALSE(early->isEarn) << "closed half way";
    EXPECT_EQ(earned, 0);
    scene.Seconds(0.1);

    auto full = runner.TryRun("rv_booster");
    ASSERT_TRUE(full);
    // 3.2 s is past the 3 s countdown. The reward is paid at its end, while the card is still
    // open.
    scene.Seconds(3.2);
    EXPECT_TRUE(full->isEarn);
    EXPECT_EQ(full->earnAmount, 2);
    EXPECT_EQ(earned, 2);
    runner.card()->_btnClose->onClick.Invoke();
    EXPECT_FALSE(runner.showing());

    bool allowed = false;
    // The variable's address serves as the condition's id, and the same address removes it again.
    runner.AddConditionOfAvailability(&allowed, [&] { return allowed; });
    // Runs some frames after the close, so that the condition alone is what makes the video
    // unavailable.
    scene.Seconds(0.1);
    EXPECT_FALSE(runner.IsAvailable()) << "a condition that does not hold";
    EXPECT_FALSE(runner.TryRun("rv_booster"));
    runner.RemoveConditionOfAvailability(&allowed);
    EXPECT_TRUE(runner.IsAvailable());
}

TEST(HouseAds, TheBannerIsAStripShownWhenRequested) {
    HouseAdsScene scene;
    auto& banner = scene.Get<Ads::HouseAdsBannerRunner>();
    EXPECT_FALSE(banner.shown());
    // Shows the strip at once, with no frame run in between.
    banner.Request();
    EXPECT_TRUE(banner.shown());
    banner.Hide();
    EXPECT_FALSE(banner.shown());
}

TEST(HouseAds, TheConsentIsAskedOnceAndItsAnswerKept) {
    auto saved = std::make_shared<engine::MemorySaveBackend>();
    {
        HouseAdsScene scene(saved);
        auto& consent = scene.Get<Ads::HouseAdsConsent>();
        EXPECT_EQ(consent.answer(), Ads::HouseAdsConsent::NotAsked);
        consent.Start();
        ASSERT_TRUE(consent.asking());
        consent.card()->_btnAccept->onClick.Invoke();
        EXPECT_FALSE(consent.asking());
        EXPECT_TRUE(consent.IsAdvertisingTrackingEnabled());
        // Writes the answer to the backend before this scene is destroyed; the next scene reads it
        // from there.
        scene.store.FlushPending();
    }
    HouseAdsScene again(saved);
    auto& consent = again.Get<Ads::HouseAdsConsent>();
    consent.Start();
    EXPECT_FALSE(consent.asking()) << "the saved answer stands";
    // The first scene accepted once and checked advertising; the same answer also allows
    // analytics.
    EXPECT_TRUE(consent.IsAnalyticsTrackingEnabled());
}

}  // namespace
