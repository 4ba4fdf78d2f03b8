/*
 * Builds the elevator from its data: the rental popup first, then one storey after another, then
 * the lift popup. Each stop yields a Floor with a shaft and doors, and an entrance place with a
 * buy zone and an interaction zone. The accepted floors are gathered in order, and that list sets
 * the lift popup's height and buttons. The popups and the Elevator point at one another, so those
 * links are closed last, when all of them exist. Nothing is built if the data has no elevator.
 */
#include "game/hotel/HotelElevator.h"

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Player.h"
#include "game/hotel/HotelPlaces.h"
#include "game/hotel/HotelTunables.h"
#include "game/hotel/UiBuilder.h"
#include "game/places/Elevator.h"
#include "game/places/ElevatorBuyPopup.h"
#include "game/places/ElevatorDoor.h"
#include "game/places/ElevatorEntrance.h"
#include "game/places/ElevatorLiftButton.h"
#include "game/places/ElevatorLiftPopup.h"
#include "game/places/Floor.h"
#include "game/places/InteractablePlayerZone.h"
#include "game/ui/BuyView.h"

namespace hotel {

namespace {

using engine::Vector3;

// An empty object that serves as a point for other components to refer to. The position is in
// world space even though the mark has a parent.
engine::Transform* Mark(engine::Engine& engine, const char* name, engine::Transform& parent, Vector3 at) {
    engine::GameObject* mark = engine.CreateGameObject(name, &parent);
    mark->transform().SetPosition(at);
    return &mark->transform();
}

// The size is applied as local scale, so the parent should be unscaled. Pass moving as true for
// anything that slides or is shown later, which keeps its renderer from being marked static.
engine::GameObject* Shape(engine::Engine& engine, const char* name, engine::Transform& parent, Vector3 at,
                          Vector3 size, engine::Color color, bool moving) {
    engine::GameObject* shape = engine.CreateGameObject(name, &parent);
    shape->transform().SetPosition(at);
    shape->transform().SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(*shape, engine::PrimitiveType::Box, color)->SetStatic(!moving);
    return shape;
}

// The shaft's walls around the car and the two door leaves sliding apart along z, on the storey at `y`.
void Car(engine::Engine& engine, const HotelTunables::Elevator& e, Floor& floor, engine::Transform& parent,
         float y) {
    const Vector3 c = e.car + Vector3(0, y, 0), s = e.carSize;
    // The doors stand on the car's low-x face: a car centred at x 6 and 2 wide has its front at x
    // 5.
    const float front = c.x - s.x * 0.5f;
    engine::GameObject* shaft = engine.CreateGameObject("Shaft", &parent);
    shaft->transform().SetPosition({c.x, y, c.z});
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* wall =
            Shape(engine, "ShaftWall", shaft->transform(), {c.x, y + s.y * 0.5f, c.z + side * s.z * 0.5f},
                  {s.x, s.y, 0.15f}, e.shaftColor, false);
        wall->AddComponent<engine::BoxCollider>();
    }
    Shape(engine, "ShaftTop", shaft->transform(), {c.x, y + s.y + 0.15f, c.z}, {s.x + 0.3f, 0.3f, s.z + 0.3f},
          e.shaftColor, false);
    // A quarter of the car's depth, which is half the width of one leaf. With a depth of 2 it is
    // 0.5: closed leaves are 1 wide and centred 0.5 either side of the middle, so they meet there.
    // Open, they are centred 1.5 away and cover 1 to 2, leaving the whole front free.
    const float leaf = s.z * 0.25f;
    ElevatorDoor* doors[2];
    for (int i = 0; i < 2; ++i) {
        // The first leaf is on the low-z side and becomes the floor's left door, the second its
        // right.
        const float side = i == 0 ? -1.0f : 1.0f;
        const Vector3 closed{front, y + s.y * 0.45f, c.z + side * leaf};
        const Vector3 open{front, y + s.y * 0.45f, c.z + side * leaf * 3.0f};
        engine::GameObject* leafObject = Shape(engine, "DoorLeaf", shaft->transform(), closed,
                                               {0.08f, s.y * 0.9f, leaf * 2.0f}, e.doorColor, true);
        auto* door = leafObject->AddComponent<ElevatorDoor>();
        door->Model = &leafObject->transform();
        // The marks hang under the shaft, not the leaf; as children of the leaf they would travel
        // with it and the door would have no fixed target.
        door->_openPosition = Mark(engine, "Open", shaft->transform(), open);
        door->_closePosition = Mark(engine, "Closed", shaft->transform(), closed);
        door->_animationDuration = e.doorSlide;
        doors[i] = door;
    }
    floor._elevatorPoint = Mark(engine, "CarPoint", shaft->transform(), {c.x, y + 0.05f, c.z});
    // The walk-out point in the data is given for height zero, so the storey's height is added, as
    // for the car.
    floor._elevatePoint = Mark(engine, "WalkOutPoint", shaft->transform(), e.out + Vector3(0, y + 0.05f, 0));
    floor._leftDoor = doors[0];
    floor._rightDoor = doors[1];
    floor._doorsOpenDelay = e.doorsOpenDelay;
    floor._playerLeaveDuration = e.leaveDuration;
}

// The image takes raycasts so that the button has an area to be hit. The text argument may be
// null; callers pass it when they need to change the caption later.
engine::Button* MakeButton(UiBuilder& ui, const std::string& name, engine::Transform* parent,
                           engine::Vector2 at, engine::Vector2 size, engine::Color color,
                           const std::string& label, engine::Text** text) {
    engine::RectTransform* rect = ui.Rect(name, parent, {0.5f, 0.5f}, at, size);
    engine::Image* image = ui.Image(rect, color, std::string(engine::SpriteLibrary::kRounded));
    image->SetRaycastTarget(true);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    engine::Text* caption = ui.Label(ui.Fill("Label", rect), label, 52, engine::Color::white());
    if (text) *text = caption;
    return button;
}

// Returns the inner panel, not its holder. The popup component goes on the holder, so the panel
// can be switched off while the component's own object stays active.
engine::RectTransform* Panel(UiBuilder& ui, const char* name, engine::Transform& hud, float height,
                             engine::Color color, const char* title) {
    engine::RectTransform* holder = ui.Rect(name, &hud, {0.5f, 0.5f}, {0, 0}, {820, height});
    engine::RectTransform* panel = ui.Fill("Panel", holder);
    engine::Image* back = ui.Image(panel, color, std::string(engine::SpriteLibrary::kRounded));
    back->SetRaycastTarget(true);
    ui.Label(ui.Rect("Title", panel, {0.5f, 1.0f}, {0, -70}, {760, 90}), title, 60, engine::Color::white());
    return panel;
}

}  // namespace

void HotelElevator::Build(engine::Engine& engine, const HotelTunables& t,
                          const std::map<std::string, Place*>& places, Player& worker, engine::Transform& hud,
                          PauseManager* pause) {
    if (!t.elevator) return;
    const HotelTunables::Elevator& e = *t.elevator;
    engine::GameObject* root = engine.CreateGameObject("Elevator");
    auto* elevator = root->AddComponent<Elevator>();
    elevator->_playerMovement = worker._movement;
    elevator->_price = e.price;
    elevator->_boughtTime = e.rentalTime;
    elevator->_maxHaveInStackItems = e.maxItems;

    UiBuilder ui(engine);
    engine::RectTransform* rentalPanel = Panel(ui, "ElevatorBuyPopup", hud, 560, e.panel, "Elevator");
    // The parent of the panel is the holder that Panel made.
    auto* rental = rentalPanel->transform().parent()->gameObject().AddComponent<ElevatorBuyPopup>();
    rental->_objectToShow = &rentalPanel->gameObject();
    rental->_objectToBuy = root;
    rental->_elevator = elevator;
    rental->PauseManager = pause;
    rental->_durationText = ui.Label(ui.Rect("Duration", rentalPanel, {0.5f, 0.5f}, {0, 60}, {700, 80}), "",
                                     52, engine::Color::white());
    engine::Text* price = nullptr;
    // The caption starts empty and is handed back through price, so the popup can write the amount
    // into it.
    rental->_buyButton = MakeButton(ui, "Rent", rentalPanel, {0, -80}, {520, 130}, e.button, "", &price);
    rental->_priceText = price;
    engine::Button* closeRental =
        MakeButton(ui, "Close", rentalPanel, {330, 200}, {110, 110}, e.shaftColor, "X", nullptr);
    closeRental->onClick.Add([rental] { rental->Hide(); });

    // Only accepted stops enter this list. It drives the button count and numbering further down.
    std::vector<Floor*> floors;
    std::map<std::string, Place*> entrances;
    for (const HotelTunables::ElevatorStop& stop : e.stops) {
        Floor* floor = nullptr;
        if (!stop.floor.empty()) {
            auto it = places.find(stop.floor);
            // An unknown name and a place that is not a Floor both end as null here and are
            // reported by the same error.
            floor = it == places.end() ? nullptr : dynamic_cast<Floor*>(it->second);
            if (!floor) {
                engine::Log::Error("Hotel data: elevator stop \"" + stop.id + "\" serves \"" + stop.floor +
                                   "\", which is not a storey of the hotel; skipped");
                // A skipped stop leaves no gap: if the second of three is dropped, the third
                // becomes "Floor 2" in the lift popup.
                continue;
            }
        } else {
            // A storey that stands from the start.
            engine::GameObject* storey = engine.CreateGameObject("Storey " + stop.id);
            storey->transform().SetPosition({0, stop.height, 0});
            floor = storey->AddComponent<Floor>();
            // The suffix keeps the storey's id apart from the entrance's, which is the plain stop
            // id.
            floor->_id = stop.id + "Storey";
            // There is no buy zone for this storey, so it has to count as bought from the
            // beginning.
            floor->_isBought = true;
        }
        floors.push_back(floor);
        Car(engine, e, *floor, floor->transform(), stop.height);

        auto* entrance = engine.CreateGameObject("Place " + stop.id)->AddComponent<ElevatorEntrance>();
        entrance->transform().SetPosition(e.zone + Vector3(0, stop.height, 0));
        entrance->_id = stop.id;
        entrance->_price = stop.price;
        entrance->_saveBuyInAnalytics = true;
        entrances[stop.id] = entrance;
        if (!stop.requiredPlace.empty()) {
            auto find = [&](const std::map<std::string, Place*>& in) -> Place* {
                auto it = in.find(stop.requiredPlace);
                return it == in.end() ? nullptr : it->second;
            };
            // The hotel's places are searched first and win over an entrance of the same name.
            // Entrances are found only for stops already handled, so a stop that requires another
            // must come after it in the data.
            Place* required = find(places);
            if (!required) required = find(entrances);
            if (required)
                entrance->_requiredPlaceToBuy = required;
            else
                engine::Log::Error("Hotel data: elevator stop \"" + stop.id + "\" requires \"" +
                                   stop.requiredPlace + "\", which is not a place");
        }
        // Zone positions in the data are for height zero too and are lifted to the stop's storey.
        HotelPlaces::AddBuyZone(engine, t, *entrance, e.buyZone + Vector3(0, stop.height, 0));
        // The gate holds the BuyView and stays apart from the zone it shows, so hiding the zone
        // does not deactivate the view.
        engine::GameObject* gate = engine.CreateGameObject("Entrance", &entrance->transform());
        engine::GameObject* zoneObject = engine.CreateGameObject("Zone", &gate->transform());
        zoneObject->transform().SetPosition(e.zone + Vector3(0, stop.height, 0));
        // The box is 2 high with its centre 1 up, so it reaches from the storey's floor to 2 above
        // it.
        zoneObject->AddComponent<engine::BoxCollider>(Vector3(e.zoneSize, 2, e.zoneSize), Vector3(0, 1, 0))
            ->SetIsTrigger(true);
        auto* zone = zoneObject->AddComponent<InteractablePlayerZone>();
        // Interactions go to the elevator's root object, which all the stops share.
        zone->_interactableObject = root;
        // One popup per visit: standing on in the zone must not open it again.
        zone->_multipleInteract = false;
        // Centred 0.015 up and 0.02 thick, the mark spans 0.005 to 0.025 above the floor and so
        // does not coincide with its surface.
        Shape(engine, "ZoneMark", zoneObject->transform(), e.zone + Vector3(0, stop.height + 0.015f, 0),
              {e.zoneSize, 0.02f, e.zoneSize}, e.button, true);
        auto* view = gate->AddComponent<BuyView>();
        view->_place = entrance;
        view->_buyViewAction = BuyViewAction::ShowOnBuy;
        view->Model = zoneObject;
    }

    // Each floor adds 150 to the panel. Three floors give 710, with the buttons at 155, 5 and -145
    // from the centre; the first is 200 below the top edge, which leaves room for the title.
    const float height = 260.0f + 150.0f * static_cast<float>(floors.size());
    engine::RectTransform* liftPanel = Panel(ui, "ElevatorLiftPopup", hud, height, e.panel, "Which floor?");
    auto* lift = liftPanel->transform().parent()->gameObject().AddComponent<ElevatorLiftPopup>();
    lift->_objectToShow = &liftPanel->gameObject();
    lift->_elevator = elevator;
    lift->PauseManager = pause;
    for (size_t i = 0; i < floors.size(); ++i) {
        const float y = height * 0.5f - 200.0f - 150.0f * static_cast<float>(i);
        engine::Button* button = MakeButton(ui, "Floor" + std::to_string(i + 1), liftPanel, {0, y},
                                            {520, 120}, e.button, "Floor " + std::to_string(i + 1), nullptr);
        auto* lifting = button->gameObject().AddComponent<ElevatorLiftButton>();
        // Index i is the same in floors and in the buttons, so the captions count from 1 in stop
        // order.
        lifting->_floor = floors[i];
        lift->_elevatorLiftButtons.push_back(lifting);
    }
    engine::Button* closeLift = MakeButton(ui, "Close", liftPanel, {330, height * 0.5f - 60.0f}, {110, 110},
                                           e.shaftColor, "X", nullptr);
    closeLift->onClick.Add([lift] { lift->Hide(); });
    rental->_liftPopup = lift;
    elevator->_buyPopup = rental;
    elevator->_liftPopup = lift;
    // Hidden only after everything is wired. The holders stay active, and with them the popup
    // components.
    rentalPanel->gameObject().SetActive(false);
    liftPanel->gameObject().SetActive(false);
}

}  // namespace hotel
