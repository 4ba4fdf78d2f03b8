#include "game/hotel/HotelPlaces.h"

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hotel/HotelLayout.h"
#include "game/hotel/HotelTunables.h"
#include "game/places/BuyZone.h"
#include "game/places/Place.h"
#include "game/places/PlaceZone.h"
#include "game/places/Shaker.h"
#include "game/ui/BuyView.h"

namespace hotel {

namespace {

using engine::Color;
using engine::Vector3;

struct BuyZoneLook {
    engine::Text* price = nullptr;
    engine::Image* border = nullptr;
};

// A flat world-space marker on the floor: a rounded border and the price.
BuyZoneLook ZoneMarker(engine::Engine& engine, engine::Transform& parent, float size) {
    engine::RectTransform* canvasRect = engine::RectTransform::Create(engine, "Marker", &parent);
    auto* canvas = canvasRect->gameObject().AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvasRect->SetSizeDelta({200, 200});
    canvasRect->SetLocalPosition({0, 0.02f, 0});
    canvasRect->SetLocalScale({size / 200.0f, size / 200.0f, size / 200.0f});
    canvasRect->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    BuyZoneLook look;
    engine::RectTransform* border = engine::RectTransform::Create(engine, "Border", canvasRect);
    border->SetAnchors({0, 0}, {1, 1});
    border->SetSizeDelta({0, 0});
    look.border = border->gameObject().AddComponent<engine::Image>();
    look.border->SetSprite(std::string(engine::SpriteLibrary::kRounded));
    look.border->SetColor(Color(1, 1, 1, 0.55f));
    engine::RectTransform* icon = engine::RectTransform::Create(engine, "Bill", canvasRect);
    icon->SetAnchoredPosition({0, 35});
    icon->SetSizeDelta({80, 80});
    auto* bill = icon->gameObject().AddComponent<engine::Image>();
    bill->SetSprite(std::string(engine::SpriteLibrary::kBill));
    engine::RectTransform* label = engine::RectTransform::Create(engine, "Price", canvasRect);
    label->SetAnchoredPosition({0, -40});
    label->SetSizeDelta({200, 70});
    look.price = label->gameObject().AddComponent<engine::Text>();
    look.price->SetFontSize(56);
    look.price->SetColor(Color::white());
    look.price->SetAlignment(engine::TextAnchor::MiddleCenter);
    return look;
}

// Root (always on) → Gate, shown once the place can be bought → Zone, hidden once it is bought.
BuyZone* BuildBuyZone(engine::Engine& engine, const HotelTunables& t, Place& place, Vector3 at) {
    const float size = t.Number("buyZones", "size", 2.4f);
    engine::GameObject* root = engine.CreateGameObject("BuyZone " + place._id);
    root->transform().SetPosition(at);
    engine::GameObject* gate = engine.CreateGameObject("Gate", &root->transform());
    engine::GameObject* zoneObject = engine.CreateGameObject("Zone", &gate->transform());
    auto* whenAvailable = root->AddComponent<BuyView>();
    whenAvailable->_place = &place;
    whenAvailable->_buyViewAction = BuyViewAction::ShowOnAvailable;
    whenAvailable->Model = gate;
    auto* untilBought = gate->AddComponent<BuyView>();
    untilBought->_place = &place;
    untilBought->_buyViewAction = BuyViewAction::HideOnBuy;
    untilBought->Model = zoneObject;

    zoneObject->AddComponent<engine::BoxCollider>(Vector3(size, 2.0f, size), Vector3(0, 1.0f, 0))
        ->SetIsTrigger(true);
    BuyZoneLook look = ZoneMarker(engine, zoneObject->transform(), size);
    auto* zone = zoneObject->AddComponent<BuyZone>();
    zone->_place = &place;
    zone->_multipleInteract = false;
    zone->_timeForBuy = t.Number("buyZones", "timeForBuy", 1.5f);
    zone->_interactTime = t.Number("buyZones", "interactTime", 1.0f);
    zone->_buyingStartDelay = t.Number("buyZones", "buyingStartDelay", 0.25f);
    zone->_priceText = look.price;
    zone->_zoneBorderImage = look.border;
    zone->_scaleMultiplayer = {1.15f, 1.15f, 1.15f};
    zone->_animationDuration = 0.15f;
    zone->_moneyPayPoint = &zoneObject->transform();
    auto* shaker = zoneObject->AddComponent<Shaker>();
    shaker->_target = &look.border->transform();
    shaker->_oneShakeDuration = 0.05f;
    shaker->_shakeDelta = 0.08f;
    shaker->_shakeDirection = {0, 1, 0};
    shaker->_shakeCount = 3;
    zone->_shaker = shaker;
    return zone;
}

// The place's furniture, shown once the place is bought.
void BuildModel(engine::Engine& engine, Place& place, Vector3 at, Vector3 size, Color color) {
    engine::GameObject* holder = engine.CreateGameObject("Model " + place._id, &place.transform());
    engine::GameObject* model = engine.CreateGameObject("Furniture", &holder->transform());
    model->transform().SetPosition({at.x, size.y * 0.5f, at.z});
    model->transform().SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(*model, engine::PrimitiveType::Box, color);
    model->AddComponent<engine::BoxCollider>();
    auto* view = holder->AddComponent<BuyView>();
    view->_place = &place;
    view->_buyViewAction = BuyViewAction::ShowOnBuy;
    view->Model = model;
}

Color ParseColor(const std::string& hex) {
    try {
        return Color::FromHex(static_cast<unsigned>(std::stoul(hex, nullptr, 16)));
    } catch (...) {
        return Color::gray();
    }
}

}  // namespace

std::map<std::string, Place*> HotelPlaces::Build(engine::Engine& engine, const HotelTunables& t) {
    std::map<std::string, Place*> places;
    const nlohmann::json* list = t.List("places");
    if (!list) return places;
    std::vector<std::pair<Place*, Vector3>> kitchenPlaces;
    for (const auto& entry : *list) {
        std::string id = t.EntryText(entry, "places[]", "id");
        if (id.empty() || places.count(id)) {
            engine::Log::Error("Hotel tunables: a place without an id, or a second place \"" + id +
                               "\"; skipped");
            continue;
        }
        const std::string where = "places[" + id + "]";
        engine::GameObject* object = engine.CreateGameObject("Place " + id);
        auto* place = object->AddComponent<Place>();
        place->_id = id;
        place->_price = t.EntryNumber(entry, where, "price", 0.0f);
        place->_saveBuyInAnalytics = true;
        places[id] = place;
        Vector3 at(t.EntryNumber(entry, where, "x", 0), 0, t.EntryNumber(entry, where, "z", 0));
        Vector3 size(t.EntryNumber(entry, where, "w", 1), t.EntryNumber(entry, where, "h", 1),
                     t.EntryNumber(entry, where, "d", 1));
        BuildModel(engine, *place, at, size, ParseColor(t.EntryText(entry, where, "color", false)));
        auto kitchen = entry.find("inKitchen");
        if (kitchen != entry.end() && kitchen->is_boolean() && kitchen->get<bool>()) {
            kitchenPlaces.emplace_back(place, at);
            continue;
        }
        BuildBuyZone(engine, t, *place,
                     {t.EntryNumber(entry, where, "zoneX", at.x, false), 0,
                      t.EntryNumber(entry, where, "zoneZ", at.z, false)});
    }
    for (const auto& entry : *list) {
        std::string id = t.EntryText(entry, "places[]", "id");
        std::string required = t.EntryText(entry, "places[" + id + "]", "requires", false);
        if (required.empty() || !places.count(id)) continue;
        if (!places.count(required)) {
            engine::Log::Error("Hotel tunables: place \"" + id + "\" requires \"" + required +
                               "\", which is not a place");
            continue;
        }
        places[id]->_requiredPlaceToBuy = places[required];
    }

    if (const nlohmann::json* kitchen = t.Section("kitchen")) {
        engine::GameObject* object = engine.CreateGameObject("Place Kitchen");
        auto* zonePlace = object->AddComponent<PlaceZone>();
        zonePlace->_id = t.EntryText(*kitchen, "kitchen", "id");
        zonePlace->_price = t.EntryNumber(*kitchen, "kitchen", "price", 500);
        zonePlace->_saveBuyInAnalytics = true;
        zonePlace->_cameraSlideDuration = t.EntryNumber(*kitchen, "kitchen", "cameraSlideDuration", 1.0f);
        zonePlace->_buyDelay = t.EntryNumber(*kitchen, "kitchen", "buyDelay", 0.6f);
        std::string required = t.EntryText(*kitchen, "kitchen", "requires", false);
        if (places.count(required)) zonePlace->_requiredPlaceToBuy = places[required];
        for (auto& [inside, at] : kitchenPlaces) {
            zonePlace->_placesBuyWith.push_back(inside);
            // Each kitchen place is shown by a camera slide when the kitchen is bought.
            engine::GameObject* cameraObject =
                engine.CreateGameObject("BuyCamera " + inside->_id, &inside->transform());
            auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
            cameraObject->transform().SetPosition(at + Vector3(0, 9, -7));
            cameraObject->transform().LookAt(at);
            camera->SetPriority(50);
            cameraObject->SetActive(false);
            inside->_changeCameraAtBuy = true;
            inside->_buyCamera = camera;
        }
        places[zonePlace->_id] = zonePlace;
        BuildBuyZone(engine, t, *zonePlace,
                     {t.EntryNumber(*kitchen, "kitchen", "zoneX", -8), 0,
                      t.EntryNumber(*kitchen, "kitchen", "zoneZ", 8)});
    }
    return places;
}

}  // namespace hotel
