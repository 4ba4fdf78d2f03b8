#include "game/hotel/HotelPlaces.h"

#include <string>
#include <vector>

#include "engine/math/Color.h"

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
BuyZoneLook ZoneMarker(engine::Engine& engine, engine::Transform& parent, const HotelTunables::BuyZones& t) {
    const float size = t.size;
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
    look.border->SetColor(t.borderColor);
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
BuyZone* BuildBuyZone(engine::Engine& engine, const HotelTunables::BuyZones& t, Place& place, Vector3 at) {
    const float size = t.size;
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
    BuyZoneLook look = ZoneMarker(engine, zoneObject->transform(), t);
    auto* zone = zoneObject->AddComponent<BuyZone>();
    zone->_place = &place;
    zone->_multipleInteract = false;
    zone->_timeForBuy = t.timeForBuy;
    zone->_interactTime = t.interactTime;
    zone->_buyingStartDelay = t.buyingStartDelay;
    zone->_priceText = look.price;
    zone->_zoneBorderImage = look.border;
    zone->_scaleMultiplayer = {t.pressScale, t.pressScale, t.pressScale};
    zone->_animationDuration = t.pressDuration;
    zone->_moneyPayPoint = &zoneObject->transform();
    auto* shaker = zoneObject->AddComponent<Shaker>();
    shaker->_target = &look.border->transform();
    shaker->_oneShakeDuration = t.shakeDuration;
    shaker->_shakeDelta = t.shakeHeight;
    shaker->_shakeDirection = {0, 1, 0};
    shaker->_shakeCount = t.shakeCount;
    zone->_shaker = shaker;
    return zone;
}

// The place's furniture, standing on the place's own spot, shown once the place is bought.
void BuildModel(engine::Engine& engine, Place& place, Vector3 size, Color color) {
    engine::GameObject* holder = engine.CreateGameObject("Model " + place._id, &place.transform());
    engine::GameObject* model = engine.CreateGameObject("Furniture", &holder->transform());
    model->transform().SetLocalPosition({0, size.y * 0.5f, 0});
    model->transform().SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(*model, engine::PrimitiveType::Box, color);
    model->AddComponent<engine::BoxCollider>();
    auto* view = holder->AddComponent<BuyView>();
    view->_place = &place;
    view->_buyViewAction = BuyViewAction::ShowOnBuy;
    view->Model = model;
}

// The place object stands where the place is drawn, so that "nearest to the worker" means the furniture.
template <class P>
P* CreatePlace(engine::Engine& engine, const std::string& id, Vector3 at) {
    engine::GameObject* object = engine.CreateGameObject("Place " + id);
    object->transform().SetPosition(at);
    auto* place = object->AddComponent<P>();
    place->_id = id;
    place->_saveBuyInAnalytics = true;
    return place;
}

}  // namespace

std::map<std::string, Place*> HotelPlaces::Build(engine::Engine& engine, const HotelTunables& t) {
    std::map<std::string, Place*> places;
    std::vector<Place*> kitchenPlaces;
    for (const HotelTunables::PlaceEntry& entry : t.places) {
        if (entry.id.empty() || places.count(entry.id)) {
            engine::Log::Error("Hotel data: a place without an id, or a second place \"" + entry.id +
                               "\"; skipped");
            continue;
        }
        auto* place = CreatePlace<Place>(engine, entry.id, entry.at);
        place->_price = entry.price;
        places[entry.id] = place;
        BuildModel(engine, *place, entry.size, entry.color);
        if (entry.inKitchen)
            kitchenPlaces.push_back(place);
        else
            BuildBuyZone(engine, t.buyZones, *place, entry.zone.value_or(entry.at));
    }
    auto require = [&](Place& place, const std::string& required) {
        if (required.empty()) return;
        auto it = places.find(required);
        if (it == places.end()) {
            engine::Log::Error("Hotel data: place \"" + place._id + "\" requires \"" + required +
                               "\", which is not a place");
            return;
        }
        place._requiredPlaceToBuy = it->second;
    };
    for (const HotelTunables::PlaceEntry& entry : t.places) {
        auto it = places.find(entry.id);
        if (it != places.end()) require(*it->second, entry.requiredPlace);
    }

    if (t.kitchen) {
        const HotelTunables::Kitchen& kitchen = *t.kitchen;
        auto* zonePlace = CreatePlace<PlaceZone>(engine, kitchen.id, kitchen.zone);
        zonePlace->_price = kitchen.price;
        zonePlace->_cameraSlideDuration = kitchen.cameraSlideDuration;
        zonePlace->_buyDelay = kitchen.buyDelay;
        require(*zonePlace, kitchen.requiredPlace);
        for (Place* inside : kitchenPlaces) {
            zonePlace->_placesBuyWith.push_back(inside);
            // Each kitchen place is shown by a camera slide when the kitchen is bought.
            engine::GameObject* cameraObject =
                engine.CreateGameObject("BuyCamera " + inside->_id, &inside->transform());
            auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
            const Vector3 at = inside->transform().position();
            cameraObject->transform().SetPosition(at + kitchen.cameraOffset);
            cameraObject->transform().LookAt(at);
            camera->SetPriority(50);
            cameraObject->SetActive(false);
            inside->_changeCameraAtBuy = true;
            inside->_buyCamera = camera;
        }
        places[zonePlace->_id] = zonePlace;
        BuildBuyZone(engine, t.buyZones, *zonePlace, kitchen.zone);
    }
    return places;
}

}  // namespace hotel
