/*
 * Assembles the whole playable scene from the game's tunables, in an order set by what each step
 * needs. Templates come first, then the shared services and the installers that pass them on, the
 * layout and camera, the HUD and the player. Money needs the player and the templates; guests need
 * the desk pile, the message popup and the guest places; storeys and the elevator look places up
 * by id. The helpers above Build each put together one piece of UI or money and wire its fields.
 */
#include "game/hotel/HotelScene.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerAnimator.h"
#include "game/core/AnalyticsInitializer.h"
#include "game/core/PauseManager.h"
#include "game/core/PlayerInstaller.h"
#include "game/core/PostLoadingScreen.h"
#include "game/core/SignalHub.h"
#include "game/core/SignalHubInstaller.h"
#include "game/core/Timer.h"
#include "game/core/TimerInstaller.h"
#include "game/core/UpgradesInstaller.h"
#include "game/economy/EarnedMoneyView.h"
#include "game/economy/MoneyStack.h"
#include "game/economy/UpgradesController.h"
#include "game/hotel/HotelElevator.h"
#include "game/hotel/HotelGame.h"
#include "game/hotel/HotelGuests.h"
#include "game/hotel/HotelLayout.h"
#include "game/hotel/HotelMoney.h"
#include "game/hotel/HotelPlaces.h"
#include "game/hotel/HotelStoreys.h"
#include "game/hotel/HotelWorker.h"
#include "game/hotel/StartingMoney.h"
#include "game/hotel/StoreyCutaway.h"
#include "game/hotel/UiBuilder.h"
#include "game/ui/MessagePopup.h"

namespace hotel {

namespace {

// The popup component lives on the holder and switches the model below it, so it stays active
// while the message is hidden.
MessagePopup* BuildMessagePopup(engine::Engine& engine, const HotelTunables& tunables,
                                engine::Transform& hud) {
    UiBuilder ui(engine);
    engine::RectTransform* holder = ui.Rect("MessagePopup", &hud, {0.5f, 0.62f}, {0, 0}, {900, 160});
    engine::RectTransform* model = ui.Fill("Model", holder);
    ui.Image(model, tunables.hud.messagePanel, std::string(engine::SpriteLibrary::kRounded));
    auto* text = ui.Label(ui.Fill("Text", model), "", 60, engine::Color::white());
    auto* popup = holder->gameObject().AddComponent<MessagePopup>();
    popup->_model = &model->gameObject();
    popup->_messageText = text;
    popup->_duration = tunables.hud.messageDuration;
    // Hidden from the start, since the text is still empty.
    model->gameObject().SetActive(false);
    return popup;
}

// Built like the message popup: the view sits on an active holder, and its model, which carries
// the text itself, starts hidden.
void BuildEarnedMoneyView(engine::Engine& engine, const HotelTunables& tunables, engine::Transform& hud) {
    UiBuilder ui(engine);
    engine::RectTransform* holder = ui.Rect("EarnedMoney", &hud, {0.5f, 1.0f}, {0, -250}, {400, 100});
    engine::RectTransform* model = ui.Fill("Model", holder);
    auto* text = ui.Label(model, "", 64, tunables.hud.earnedText);
    auto* view = holder->gameObject().AddComponent<EarnedMoneyView>();
    view->Model = &model->gameObject();
    view->_earnedMoneyText = text;
    view->_waitToNextEarn = tunables.hud.earnedWait;
    view->_scaleAnimationDuration = tunables.hud.earnedScaleDuration;
    model->gameObject().SetActive(false);
}

// Creates the balance, the shop and both money piles, and returns only the desk pile, which Build
// passes on to the guests. The player must exist already, and the templates must be registered.
MoneyStack* BuildMoney(HotelGame& game, engine::GameObject& services, engine::GameObject& installers,
                       engine::Transform& hud, Player& player) {
    engine::Engine& engine = game.engine();
    const HotelTunables& t = game.tunables();
    HotelMoney::Build(engine, services, installers, hud, player, t);
    // A child of the player, so the point moves and turns with the worker; its offset is in the
    // worker's own space.
    engine::GameObject* moneyPoint = engine.CreateGameObject("MoneyPoint", &player.transform());
    moneyPoint->transform().SetLocalPosition(t.worker.moneyPoint);
    player._moneyPoint = &moneyPoint->transform();
    // The animator is optional: without one, the bill template is simply not assigned.
    if (PlayerAnimator* animator = player._playerAnimator)
        animator->_moneyBillTemplate = HotelMoney::PaidBillTemplate(engine);

    MoneyStack* desk = HotelMoney::Pile(engine, t, "DeskMoney", t.money.deskPile);
    MoneyStack* start = HotelMoney::Pile(engine, t, "StartingMoney", t.money.start);
    // The starting pile is an ordinary pile with one more component, which is told which stack to
    // use and how many bills it concerns.
    auto* starting = start->gameObject().AddComponent<StartingMoney>();
    starting->_pile = start;
    starting->_amount = t.money.startingBills;
    return desk;
}

void BuildPostLoadingOverlay(HotelGame& game) {
    engine::Engine& engine = game.engine();
    const HotelTunables::Loading& loading = game.tunables().loading;
    UiBuilder ui(engine);
    engine::Canvas* canvas = ui.ScreenCanvas("PostLoadingCanvas", 100);
    // The group sits on the canvas object, above both the background and the bar, so one component
    // governs them together.
    auto* group = canvas->gameObject().AddComponent<engine::CanvasGroup>();
    ui.Image(ui.Fill("Background", &canvas->transform()), loading.background);
    auto* overlay = canvas->gameObject().AddComponent<PostLoadingScreen>();
    overlay->_canvasGroup = group;
    overlay->_slider = ui.Bar("LoadingBar", &canvas->transform(), {0.5f, 0.3f}, {0, 0}, {760, 48},
                              loading.barBack, loading.barFill);
    overlay->_startSliderValue = loading.progressToChangeScreen;
    overlay->_hideDelay = loading.postHideDelay;
    overlay->_animationDuration = loading.postAnimationDuration;
}

}  // namespace

void HotelScene::Build(HotelGame& game) {
    engine::Engine& engine = game.engine();
    const HotelTunables& tunables = game.tunables();
    // Has to precede BuildMoney, which finds these templates by name when it sets up the balance,
    // the animator and the piles.
    HotelMoney::RegisterTemplates(engine, tunables);
    engine::GameObject* services = engine.CreateGameObject("Services");
    auto* hub = services->AddComponent<SignalHub>();
    auto* timer = services->AddComponent<Timer>();
    auto* pause = services->AddComponent<PauseManager>();
    services->AddComponent<AnalyticsInitializer>();
    auto* upgrades = services->AddComponent<UpgradesController>();
    // Pointers to the game's own upgrades, not copies, so the controller works on the same objects
    // the game holds. Those objects must stay in place for as long as the controller uses them.
    std::vector<Upgrade*> assets;
    for (Upgrade& upgrade : game.upgrades().upgrades()) assets.push_back(&upgrade);
    upgrades->SetUpgrades(std::move(assets));

    // Each installer receives a pointer to a component that already exists, which is why the
    // services are created first.
    engine::GameObject* installers = engine.CreateGameObject("Installers");
    installers->AddComponent<SignalHubInstaller>(hub);
    installers->AddComponent<TimerInstaller>(timer);
    installers->AddComponent<UpgradesInstaller>(upgrades);

    HotelLayout::BuildEnvironment(engine, tunables);
    HotelLayout::BuildGroundFloor(engine, tunables);
    engine::GameObject* mainCamera = HotelLayout::BuildMainCamera(engine, tunables);

    UiBuilder ui(engine);
    engine::Canvas* hud = ui.ScreenCanvas("HUD", 10);
    // The player is needed by the installer, the cutaway, the money and the elevator below, and
    // itself needs the HUD canvas.
    Player* player = HotelWorker::Build(engine, tunables, hud->transform());
    installers->AddComponent<PlayerInstaller>(player);
    // Sits on the main camera's object, where it finds its Camera, and follows the worker through
    // the player's transform.
    auto* cutaway = mainCamera->AddComponent<StoreyCutaway>();
    cutaway->_camera = mainCamera->GetComponent<engine::Camera>();
    cutaway->_worker = &player->transform();
    cutaway->_storeyHeight = tunables.building.storeyHeight;
    cutaway->_cutAbove = tunables.building.cutAbove;
    MoneyStack* deskPile = BuildMoney(game, *services, *installers, hud->transform(), *player);
    // A local that ends with this method: later steps may keep the place pointers in it, but not
    // references to its map or list.
    const HotelPlaces::Built places = HotelPlaces::Build(engine, tunables);
    HotelStoreys::Build(engine, tunables, places.byId);
    BuildEarnedMoneyView(engine, tunables, hud->transform());
    MessagePopup* messages = BuildMessagePopup(engine, tunables, hud->transform());
    // Comes after the desk pile, the popup and the places, since all three are handed over here.
    HotelGuests::Build(engine, tunables, *installers, deskPile, messages, places.forGuests);
    HotelElevator::Build(engine, tunables, places.byId, *player, hud->transform(), pause);

    BuildPostLoadingOverlay(game);
}

}  // namespace hotel
