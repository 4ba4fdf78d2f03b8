#include "game/hotel/HotelScene.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AnalyticsInitializer.h"
#include "game/core/PauseManager.h"
#include "game/core/PlayerInstaller.h"
#include "game/core/PostLoadingScreen.h"
#include "game/core/SignalHub.h"
#include "game/core/SignalHubInstaller.h"
#include "game/core/Timer.h"
#include "game/core/TimerInstaller.h"
#include "game/core/UpgradesInstaller.h"
#include "game/economy/UpgradesController.h"
#include "game/hotel/HotelGame.h"
#include "game/hotel/HotelLayout.h"
#include "game/hotel/HotelWorker.h"
#include "game/hotel/UiBuilder.h"

namespace hotel {

namespace {

void BuildPostLoadingOverlay(HotelGame& game) {
    engine::Engine& engine = game.engine();
    const HotelTunables& tunables = game.tunables();
    UiBuilder ui(engine);
    engine::Canvas* canvas = ui.ScreenCanvas("PostLoadingCanvas", 100);
    auto* group = canvas->gameObject().AddComponent<engine::CanvasGroup>();
    ui.Image(ui.Fill("Background", &canvas->transform()), engine::Color::FromHex(0x2E86AB));
    auto* overlay = canvas->gameObject().AddComponent<PostLoadingScreen>();
    overlay->_canvasGroup = group;
    overlay->_slider = ui.Bar("LoadingBar", &canvas->transform(), {0.5f, 0.3f}, {0, 0}, {760, 48},
                              engine::Color::FromHex(0x1B4965), engine::Color::FromHex(0xFFD166));
    overlay->_startSliderValue = tunables.Number("loading", "progressToChangeScreen", 0.8f);
    overlay->_hideDelay = tunables.Number("loading", "postHideDelay", 0.5f);
    overlay->_animationDuration = tunables.Number("loading", "postAnimationDuration", 0.35f);
}

}  // namespace

void HotelScene::Build(HotelGame& game) {
    engine::Engine& engine = game.engine();
    engine::GameObject* services = engine.CreateGameObject("Services");
    auto* hub = services->AddComponent<SignalHub>();
    auto* timer = services->AddComponent<Timer>();
    services->AddComponent<PauseManager>();
    services->AddComponent<AnalyticsInitializer>();
    auto* upgrades = services->AddComponent<UpgradesController>();
    std::vector<Upgrade*> assets;
    for (Upgrade& upgrade : game.upgrades().upgrades()) assets.push_back(&upgrade);
    upgrades->SetUpgrades(std::move(assets));

    engine::GameObject* installers = engine.CreateGameObject("Installers");
    installers->AddComponent<SignalHubInstaller>(hub);
    installers->AddComponent<TimerInstaller>(timer);
    installers->AddComponent<UpgradesInstaller>(upgrades);

    HotelLayout::BuildEnvironment(engine);
    HotelLayout::BuildGroundFloor(engine, game.tunables());
    HotelLayout::BuildMainCamera(engine, game.tunables());

    UiBuilder ui(engine);
    engine::Canvas* hud = ui.ScreenCanvas("HUD", 10);
    Player* player = HotelWorker::Build(engine, game.tunables(), hud->transform());
    installers->AddComponent<PlayerInstaller>(player);

    BuildPostLoadingOverlay(game);
}

}  // namespace hotel
