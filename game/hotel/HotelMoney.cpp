/*
 * Registers the money templates and builds the objects that hold, show and stack the hotel's cash.
 * RegisterTemplates has to run first, because Build and Pile look templates up by name and store
 * the results in the components they set up. Build creates one Balance and hands the same pointer
 * to the shop, the shop installer, the player and the HUD view, so they all work on one sum. Pile
 * needs only the bill template and can be called once for each stack the scene wants.
 */
#include "game/hotel/HotelMoney.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Player.h"
#include "game/core/ShopInstaller.h"
#include "game/economy/Balance.h"
#include "game/economy/BalanceView.h"
#include "game/economy/MoneyNode.h"
#include "game/economy/MoneyStack.h"
#include "game/economy/Shop.h"
#include "game/hotel/HotelTunables.h"
#include "game/hotel/UiBuilder.h"

namespace hotel {

namespace {
// These keys tie each Register call to its later Find, so a template can be renamed here without
// the two sides drifting apart.
constexpr const char* kBill = "Bill";
constexpr const char* kEarnedLabel = "EarnedLabel";
constexpr const char* kPaidBill = "PaidBill";
}  // namespace

void HotelMoney::RegisterTemplates(engine::Engine& engine, const HotelTunables& tunables) {
    // A copy, captured by value below, so the lambdas stay valid however long the template store
    // keeps them and do not depend on `tunables`.
    const HotelTunables::Money money = tunables.money;
    engine.templates().Register(kBill, [money](engine::GameObject& root) {
        engine::GameObject* look = root.engine().CreateGameObject("Look", &root.transform());
        // Only the child is scaled; the root keeps its own scale, so nothing else placed on or
        // under it is stretched to the bill's shape.
        look->transform().SetLocalScale(money.billSize);
        engine::MeshRenderer::AddPrimitive(*look, engine::PrimitiveType::Box, money.billColor);
        auto* node = root.AddComponent<MoneyNode>();
        node->_amount = 1.0f;
        node->_duration = 0.3f;
        node->_size = money.billSize;
        node->_center = {0.06f, 0.0f, 0.06f};
    });
    // The banknotes the worker throws while paying: only a picture, the buy zone moves the money.
    engine.templates().Register(kPaidBill, [money](engine::GameObject& root) {
        engine::GameObject* look = root.engine().CreateGameObject("Look", &root.transform());
        look->transform().SetLocalScale(money.billSize);
        engine::MeshRenderer::AddPrimitive(*look, engine::PrimitiveType::Box, money.billColor);
    });
    const engine::Color earned = tunables.hud.earnedText;
    engine.templates().Register(kEarnedLabel, [earned](engine::GameObject& root) {
        auto* rect = root.UseTransform<engine::RectTransform>();
        rect->SetSizeDelta({360, 90});
        auto* text = root.AddComponent<engine::Text>();
        text->SetFontSize(64);
        text->SetColor(earned);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
    });
}

// Looks the template up by key, so it is of use only after RegisterTemplates; Pile gets its bills
// through here.
const engine::Template* HotelMoney::BillTemplate(engine::Engine& engine) {
    return engine.templates().Find(kBill);
}
const engine::Template* HotelMoney::PaidBillTemplate(engine::Engine& engine) {
    return engine.templates().Find(kPaidBill);
}

HotelMoney::Services HotelMoney::Build(engine::Engine& engine, engine::GameObject& services,
                                       engine::GameObject& installers, engine::Transform& hud, Player& player,
                                       const HotelTunables& tunables) {
    // Both pointers refer to components on the `services` object; the struct itself owns nothing.
    Services made;
    made.balance = services.AddComponent<Balance>();
    made.shop = services.AddComponent<Shop>();
    made.shop->_balance = made.balance;
    installers.AddComponent<ShopInstaller>(made.shop, made.balance);
    player._balance = made.balance;

    UiBuilder ui(engine);
    engine::RectTransform* panel = ui.Rect("BalancePanel", &hud, {0.5f, 1.0f}, {0, -120}, {420, 120});
    ui.Image(panel, tunables.hud.balancePanel, std::string(engine::SpriteLibrary::kRounded));
    ui.Image(ui.Rect("BillIcon", panel, {0.0f, 0.5f}, {70, 0}, {96, 96}), engine::Color::white(),
             std::string(engine::SpriteLibrary::kBill));
    auto* label = ui.Label(ui.Rect("Amount", panel, {0.5f, 0.5f}, {40, 0}, {280, 100}), "0", 64,
                           engine::Color::white());
    auto* view = panel->gameObject().AddComponent<BalanceView>();
    view->_balance = made.balance;
    view->_text = label;
    // Found by key, so the earned label must already be registered. The labels get a HUD rect of
    // their own as parent, outside the balance panel.
    made.balance->_earnedMoneyViewTemplate = engine.templates().Find(kEarnedLabel);
    made.balance->_earnedMoneyViewParent = ui.Rect("EarnedLabels", &hud, {0.5f, 1.0f}, {0, -240}, {400, 100});
    made.balance->_balanceUiPoint = panel;
    return made;
}

MoneyStack* HotelMoney::Pile(engine::Engine& engine, const HotelTunables& tunables, const char* name,
                             engine::Vector3 position) {
    const HotelTunables::Money& money = tunables.money;
    engine::GameObject* pile = engine.CreateGameObject(name);
    pile->transform().SetPosition(position);
    // The box is centred at half its height so that it stands on the floor: a trigger 2 high is
    // centred at y = 1 and spans 0 to 2.
    auto* trigger = pile->AddComponent<engine::BoxCollider>(
        money.pileTrigger, engine::Vector3(0.0f, money.pileTrigger.y * 0.5f, 0.0f));
    trigger->SetIsTrigger(true);
    // The start point is a child with a local offset, so it follows the pile wherever `position`
    // puts it.
    engine::GameObject* start = engine.CreateGameObject("Start", &pile->transform());
    start->transform().SetLocalPosition({-0.28f, 0.03f, -0.16f});
    auto* stack = pile->AddComponent<MoneyStack>();
    stack->_moneyNodeTemplate = BillTemplate(engine);
    stack->_moneyGiveDelay = money.giveDelay;
    stack->_moneySpawnDelay = money.spawnDelay;
    stack->_stackSize = {2, 2};
    stack->_startPoint = &start->transform();
    return stack;
}

}  // namespace hotel
