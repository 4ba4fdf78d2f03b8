/*
 * Turns the hotel's place data into scene objects and links them. Build makes two passes over the
 * entries: the first checks each one and creates its place, model and buy zone, the second
 * resolves required places by id, which works only once all entries exist. The kitchen comes last,
 * because it gathers places set aside during the first pass. Places for guests also get a ring of
 * two states and an action component chosen by the entry's kind. The callers receive plain
 * pointers, by id and, for guests, in data order.
 */
#include "game/hotel/HotelPlaces.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Color.h"

#include "engine/events/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlaceId.h"
#include "game/guests/Barbell.h"
#include "game/guests/Dumbells.h"
#include "game/guests/Room.h"
#include "game/guests/RoomDoor.h"
#include "game/guests/Sunbed.h"
#include "game/guests/Treadmill.h"
#include "game/hotel/HotelLayout.h"
#include "game/hotel/HotelTunables.h"
#include "game/places/ActionState.h"
#include "game/places/BuyZone.h"
#include "game/places/Floor.h"
#include "game/places/InteractablePlace.h"
#include "game/places/InteractableState.h"
#include "game/places/Place.h"
#include "game/places/PlaceZone.h"
#include "game/places/Shaker.h"
#include "game/ui/BuyView.h"

namespace hotel {

namespace {

using engine::Color;
using engine::Vector3;

// The parts of a marker that BuildBuyZone still has to wire into the BuyZone and its Shaker; the
// marker's own objects hold them.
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
    // The marker is laid out on a 200 by 200 canvas and scaled down to world size: with a zone
    // size of 1.5 the scale is 0.0075, and 200 * 0.0075 gives 1.5 again. The child offsets and
    // font size below are in canvas units, so they keep their proportions at other zone sizes.
    canvasRect->SetSizeDelta({200, 200});
    canvasRect->SetLocalPosition({0, 0.02f, 0});
    canvasRect->SetLocalScale({size / 200.0f, size / 200.0f, size / 200.0f});
    // Tips the upright canvas over so that it lies flat; the small lift above keeps it from
    // sharing a plane with the floor.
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
    // Each BuyView sits on the parent of the object it switches, so hiding that object does not
    // turn off the view that must react to the next change. Two nested objects are needed because
    // the zone shows only when both conditions hold: available and not yet bought.
    auto* whenAvailable = root->AddComponent<BuyView>();
    whenAvailable->_place = &place;
    whenAvailable->_buyViewAction = BuyViewAction::ShowOnAvailable;
    whenAvailable->Model = gate;
    auto* untilBought = gate->AddComponent<BuyView>();
    untilBought->_place = &place;
    untilBought->_buyViewAction = BuyViewAction::HideOnBuy;
    untilBought->Model = zoneObject;

    // Centred 1 above the floor with a height of 2, so the trigger spans y = 0 to 2 and covers the
    // same square as the marker.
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
    // Only the border is shaken, up and down; the price and the bill icon are its siblings and
    // stay still.
    shaker->_target = &look.border->transform();
    shaker->_oneShakeDuration = t.shakeDuration;
    shaker->_shakeDelta = t.shakeHeight;
    shaker->_shakeDirection = {0, 1, 0};
    shaker->_shakeCount = t.shakeCount;
    zone->_shaker = shaker;
    return zone;
}

// Maps a shape name from the data to a primitive. The match is exact and case-sensitive, and any
// other name, an empty one included, gives a box.
engine::PrimitiveType ShapeOf(const std::string& shape) {
    if (shape == "Sphere") return engine::PrimitiveType::Sphere;
    if (shape == "Cylinder") return engine::PrimitiveType::Cylinder;
    if (shape == "Capsule") return engine::PrimitiveType::Capsule;
    return engine::PrimitiveType::Box;
}

// The place's furniture, standing on the place's own spot (or its guests' spot), shown once it is bought.
engine::GameObject* BuildModel(engine::Engine& engine, const HotelTunables& t, Place& place,
                               const HotelTunables::PlaceEntry& entry) {
    // The holder carries the BuyView and the model under it is what gets switched, for the same
    // reason as in the buy zone. The model is placed in world space, so it can stand at the
    // guests' spot although its parent stands at `entry.at`.
    engine::GameObject* holder = engine.CreateGameObject("Model " + place._id, &place.transform());
    engine::GameObject* model = engine.CreateGameObject("Furniture", &holder->transform());
    model->transform().SetPosition(entry.enter.value_or(entry.at));
    model->transform().SetRotation(engine::Quaternion::Euler(0, entry.turn, 0));
    // Null in two cases: the entry names no furniture, which is allowed, or it names an unknown
    // one, which is logged. Both continue with the fallback below.
    const HotelTunables::Furniture* furniture =
        entry.furniture.empty() ? nullptr : t.FindFurniture(entry.furniture);
    if (!entry.furniture.empty() && !furniture)
        engine::Log::Error("Hotel data: place \"" + entry.id + "\" names furniture \"" + entry.furniture +
                           "\", which is not in building.furniture; it is drawn as a box");
    if (furniture) {
        HotelPlaces::Furnish(engine, model->transform(), furniture->pieces);
    } else if (entry.kind != "Floor") {
        // A plain box of the entry's size and colour stands in for missing furniture. A Floor
        // without furniture gets no box: its model stays empty.
        engine::GameObject* box = engine.CreateGameObject("Box", &model->transform());
        // Raised by half its height so that its bottom rests on the floor: a box 1.2 high is
        // centred at 0.6.
        box->transform().SetLocalPosition({0, entry.size.y * 0.5f, 0});
        box->transform().SetLocalScale(entry.size);
        engine::MeshRenderer::AddPrimitive(*box, engine::PrimitiveType::Box, entry.color)->SetStatic(true);
        box->AddComponent<engine::BoxCollider>();
    }
    auto* view = holder->AddComponent<BuyView>();
    view->_place = &place;
    view->_buyViewAction = BuyViewAction::ShowOnBuy;
    view->Model = model;
    return model;
}

// Shared by RegisterDumbbell and the Dumbells branch of BuildAction, which finds the template
// under this key.
constexpr const char* kDumbbell = "Dumbbell";

void RegisterDumbbell(engine::Engine& engine, const HotelTunables& t) {
    // Copied so that the lambda owns its piece list and does not refer back to the tunables.
    const std::vector<HotelTunables::Piece> pieces = t.building.dumbbell;
    engine.templates().Register(kDumbbell, [pieces](engine::GameObject& root) {
        HotelPlaces::Furnish(root.engine(), root.transform(), pieces, true);
    });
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

// Whether guests can walk to `at`: on the ground floor or on a storey, inside the building.
bool OnAFloor(const HotelTunables& t, Vector3 at) {
    // The building is centred on the origin, so a width of 12 allows x from -6 to 6, the edges
    // included.
    const float hx = t.groundFloor.width * 0.5f, hz = t.groundFloor.depth * 0.5f;
    if (std::fabs(at.x) > hx || std::fabs(at.z) > hz) return false;
    // Half a unit of height is tolerated, the limit itself excluded: for a storey at 3, a place at
    // 2.6 counts as on it and one at 3.5 does not.
    if (std::fabs(at.y) < 0.5f) return true;
    return std::any_of(
        t.building.storeys.begin(), t.building.storeys.end(),
        [&](const HotelTunables::Storey& storey) { return std::fabs(at.y - storey.height) < 0.5f; });
}

bool IsKnownId(const std::string& id) {
    return std::find(PlaceId::All.begin(), PlaceId::All.end(), id) != PlaceId::All.end();
}

// The three gym kinds share one type. The last line is reached only for "Room", since Build checks
// the kinds and makes Storage and Floor places without coming here.
PlaceType TypeOf(const std::string& kind) {
    if (kind == "Sunbed") return PlaceType::Sunbed;
    if (kind == "Treadmill" || kind == "Dumbells" || kind == "Barbell") return PlaceType::Gym;
    return PlaceType::Room;
}

// Makes a named marker object under `parent`, but `at` and `facing` are world values: the parent
// only decides what the point moves with later. Without `facing` the point has no world rotation.
engine::Transform* Point(engine::Engine& engine, const char* name, engine::Transform& parent, Vector3 at,
                         Vector3 facing = {}) {
    engine::GameObject* point = engine.CreateGameObject(name, &parent);
    point->transform().SetPosition(at);
    point->transform().SetRotation(engine::Quaternion::Euler(facing));
    return &point->transform();
}

// A room's door: the frame around the opening and the leaf swinging on its hinge at `at`.
RoomDoor* BuildDoor(engine::Engine& engine, const HotelTunables& t, engine::Transform& parent, Vector3 at) {
    const HotelTunables::Building& b = t.building;
    engine::GameObject* doorObject = engine.CreateGameObject("Door", &parent);
    doorObject->transform().SetPosition(at);
    const float width = b.doorWidth, height = b.doorHeight;
    // The door's origin is the hinge, at the bottom of the opening, which runs from x = 0 to
    // `width`. The posts stand just outside it and the lintel covers both: for a width of 1, it is
    // 1.24 wide around x = 0.5 and so reaches from -0.12 to 1.12.
    HotelPlaces::Furnish(
        engine, doorObject->transform(),
        {{"Box", {-0.06f, height * 0.5f, 0}, {0.12f, height, 0.22f}, b.doorFrame},
         {"Box", {width + 0.06f, height * 0.5f, 0}, {0.12f, height, 0.22f}, b.doorFrame},
         {"Box", {width * 0.5f, height + 0.06f, 0}, {width + 0.24f, 0.12f, 0.22f}, b.doorFrame}});
    // The leaf is an object of its own with its origin on the hinge, so turning it swings the
    // panel about its edge and not its middle. Its pieces are marked moving, while those of the
    // frame are static.
    engine::GameObject* leaf = engine.CreateGameObject("Leaf", &doorObject->transform());
    HotelPlaces::Furnish(
        engine, leaf->transform(),
        {{"Box", {width * 0.5f, height * 0.5f, 0}, {width, height, 0.06f}, b.doorLeaf},
         {"Sphere", {width - 0.12f, height * 0.48f, -0.06f}, {0.08f, 0.08f, 0.08f}, b.doorFrame}},
        true);
    auto* door = doorObject->AddComponent<RoomDoor>();
    door->Model = &leaf->transform();
    door->_animationDuration = b.doorSwing;
    return door;
}

// What the guest does at the place, on the place's object.
IActionPlace* BuildAction(engine::Engine& engine, const HotelTunables& t, InteractablePlace& place,
                          const HotelTunables::PlaceEntry& entry, ActionState& action) {
    engine::GameObject& object = place.gameObject();
    // Shared by all kinds: where the guest stands for the action, which is the place's own spot
    // unless the data gives another.
    engine::Transform* enter =
        Point(engine, "GuestEnterPoint", place.transform(), entry.enter.value_or(entry.at), entry.facing);
    ActionPlace* actionPlace = nullptr;
    if (entry.kind == "Room") {
        auto* room = object.AddComponent<Room>();
        room->_closeDoorDelay = t.building.closeDoorDelay;
        room->_requestPoint =
            Point(engine, "RequestPoint", place.transform(), entry.requestPoint.value_or(entry.at));
        room->_actionState = &action;
        // A missing door is logged and the room is still built, just without a door assigned.
        if (entry.door)
            room->_roomDoor = BuildDoor(engine, t, place.transform(), *entry.door);
        else
            engine::Log::Error("Hotel data: room \"" + entry.id + "\" has no door");
        actionPlace = room;
    } else if (entry.kind == "Treadmill") {
        actionPlace = object.AddComponent<Treadmill>();
    } else if (entry.kind == "Sunbed") {
        actionPlace = object.AddComponent<Sunbed>();
    } else if (entry.kind == "Dumbells") {
        auto* station = object.AddComponent<Dumbells>();
        station->_actionTrigger = "StartExercise";
        station->_stopActionTrigger = "StopExercise";
        station->_dumbellTemplate = engine.templates().Find(kDumbbell);
        // The two settings are read independently: "Both" sets the flag and leaves the side at
        // Left, and any text other than "Both" or "Right" also means the left hand alone.
        station->_bothHands = entry.hands == "Both";
        station->_handSide = entry.hands == "Right" ? Dumbells::HandSide::Right : Dumbells::HandSide::Left;
        actionPlace = station;
    } else {
        // Only "Barbell" can get here, because Build has rejected unknown kinds; a new kind needs
        // a branch above as well as an entry in Build's list.
        auto* station = object.AddComponent<Barbell>();
        station->_actionTrigger = "StartExercise";
        station->_stopActionTrigger = "StopExercise";
        // The stand's offset is given relative to the furniture, so it is turned with it before
        // being added: at a turn of 180, an offset of 1 along z becomes -1.
        engine::Transform* stand =
            Point(engine, "BarbellStand", place.transform(),
                  entry.enter.value_or(entry.at) +
                      engine::Quaternion::Euler(0, entry.turn, 0) * t.building.barbellStand);
        engine::GameObject* bar = engine.CreateGameObject("Barbell", stand);
        bar->transform().SetLocalPosition({});
        HotelPlaces::Furnish(engine, bar->transform(), t.building.barbell, true);
        station->_barbelStartPosition = stand;
        station->_barbell = &bar->transform();
        actionPlace = station;
    }
    // Set once for every kind through the common ActionPlace base; each branch above must
    // therefore have assigned `actionPlace`.
    actionPlace->GuestEnterPoint = enter;
    actionPlace->RotationOnEnd = entry.facing;
    return actionPlace;
}

// A place guests use: its free state's trigger on the place's spot, then its in-use state, and back.
InteractablePlace* BuildGuestPlace(engine::Engine& engine, const HotelTunables& t,
                                   const HotelTunables::PlaceEntry& entry) {
    auto* place = CreatePlace<InteractablePlace>(engine, entry.id, entry.at);
    place->_placeType = TypeOf(entry.kind);
    engine::GameObject* freeObject = engine.CreateGameObject("FreeState", &place->transform());
    freeObject->AddComponent<engine::BoxCollider>(Vector3(1, 2, 1), Vector3(0, 1, 0))->SetIsTrigger(true);
    auto* free = freeObject->AddComponent<InteractableState>();
    free->_interactPoint = &place->transform();
    // The place starts from the free state; the in-use state is reached through the links set at
    // the end.
    place->_interactableState = free;
    engine::GameObject* actionObject = engine.CreateGameObject("ActionState", &place->transform());
    auto* action = actionObject->AddComponent<ActionState>();
    action->_interactableTime = entry.stay;
    action->_interactableState = free;
    action->_timeToTryRequest = t.guests.requestInterval;
    action->_requestChance = t.guests.requestChance;
    // The ActionState has to exist before this call, since a Room keeps a pointer to it, while the
    // state in turn needs the action that the call returns.
    action->_actionPlace = BuildAction(engine, t, *place, entry, *action);
    // Closes the ring: free leads to in use and in use leads back to free, so the place can serve
    // one guest after another.
    free->NextState = action;
    action->NextState = free;
    return place;
}

}  // namespace

void HotelPlaces::AddBuyZone(engine::Engine& engine, const HotelTunables& t, Place& place, Vector3 at) {
    BuildBuyZone(engine, t.buyZones, place, at);
}

// Positions and sizes are local to `parent`, so a whole list moves and turns with it. An empty
// list creates nothing.
void HotelPlaces::Furnish(engine::Engine& engine, engine::Transform& parent,
                          const std::vector<HotelTunables::Piece>& pieces, bool moving) {
    for (const HotelTunables::Piece& piece : pieces) {
        engine::GameObject* part = engine.CreateGameObject(piece.shape.c_str(), &parent);
        part->transform().SetLocalPosition(piece.at);
        part->transform().SetLocalScale(piece.size);
        engine::MeshRenderer::AddPrimitive(*part, ShapeOf(piece.shape), piece.color)->SetStatic(!moving);
        // A solid piece needs both components: the collider stops the worker, and the obstacle
        // takes the piece's ground away from the guests' paths.
        if (piece.solid) {
            part->AddComponent<engine::BoxCollider>();
            part->AddComponent<engine::NavObstacle>();
        }
    }
}

HotelPlaces::Built HotelPlaces::Build(engine::Engine& engine, const HotelTunables& t) {
    // Must come before the loop, because BuildAction looks the dumbbell template up while it
    // creates a station.
    RegisterDumbbell(engine, t);
    Built built;
    std::map<std::string, Place*>& places = built.byId;
    std::vector<Place*> kitchenPlaces;
    for (const HotelTunables::PlaceEntry& entry : t.places) {
        // The first entry with a given id wins. Ids have to be unique because `places` is keyed by
        // them and requirements are resolved through it.
        if (entry.id.empty() || places.count(entry.id)) {
            engine::Log::Error("Hotel data: a place without an id, or a second place \"" + entry.id +
                               "\"; skipped");
            continue;
        }
        if (!IsKnownId(entry.id)) {
            engine::Log::Error("Hotel data: place \"" + entry.id + "\" is not a place of the hotel; skipped");
            continue;
        }
        // Checked before anything is created, so a rejected entry leaves no objects behind.
        // BuildAction relies on this list, as its last branch takes whatever is left to be a
        // barbell.
        static const char* const kinds[] = {"Storage",  "Room",    "Treadmill", "Sunbed",
                                            "Dumbells", "Barbell", "Floor"};
        if (std::find(std::begin(kinds), std::end(kinds), entry.kind) == std::end(kinds)) {
            engine::Log::Error("Hotel data: place \"" + entry.id + "\" is of an unknown kind \"" +
                               entry.kind + "\"; skipped");
            continue;
        }
        Place* place = nullptr;
        if (entry.kind == "Storage") {
            place = CreatePlace<Place>(engine, entry.id, entry.at);
        } else if (entry.kind == "Floor") {
            place = CreatePlace<Floor>(engine, entry.id, entry.at);
        } else {
            InteractablePlace* forGuests = BuildGuestPlace(engine, t, entry);
            place = forGuests;
            // A place off the floors is still built, sold and listed by id; it is only kept out of
            // the list from which guests are served.
            if (OnAFloor(t, entry.at))
                built.forGuests.push_back(forGuests);
            else
                engine::Log::Error("Hotel data: place \"" + entry.id +
                                   "\" stands off the hotel's floors; no guest is sent there");
        }
        place->_price = entry.price;
        places[entry.id] = place;
        engine::GameObject* model = BuildModel(engine, t, *place, entry);
        // Equipment of a gym station shows with the station.
        if (auto* barbell = place->GetComponent<Barbell>())
            if (barbell->_barbelStartPosition)
                barbell->_barbelStartPosition->SetParent(&model->transform(), true);
        // Kitchen places get no buy zone of their own: they are set aside here and bought together
        // through the kitchen's zone.
        if (entry.inKitchen)
            kitchenPlaces.push_back(place);
        else
            BuildBuyZone(engine, t.buyZones, *place, entry.zone.value_or(entry.at));
    }
    // Links a place to the one that must be bought before it. An empty name means no requirement;
    // an unknown one is logged and leaves the place without a link.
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
    // A separate pass, so that an entry may require one that stands later in the data.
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
        // Keeps the data's order, so the kitchen's purchase list follows the order in which its
        // places are written.
        for (Place* inside : kitchenPlaces) {
            zonePlace->_placesBuyWith.push_back(inside);
            // Each kitchen place is shown by a camera slide when the kitchen is bought.
            engine::GameObject* cameraObject =
                engine.CreateGameObject("BuyCamera " + inside->_id, &inside->transform());
            auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
            const Vector3 at = inside->transform().position();
            // The position is set before LookAt, which aims from wherever the camera stands at
            // that moment.
            cameraObject->transform().SetPosition(at + kitchen.cameraOffset);
            cameraObject->transform().LookAt(at);
            camera->SetPriority(50);
            // Left inactive so that these cameras do not compete for the view until a purchase
            // turns one on.
            cameraObject->SetActive(false);
            inside->_changeCameraAtBuy = true;
            inside->_buyCamera = camera;
        }
        // Adds the kitchen to the result, so callers can find it by id like the other places.
        places[zonePlace->_id] = zonePlace;
        BuildBuyZone(engine, t.buyZones, *zonePlace, kitchen.zone);
    }
    return built;
}

}  // namespace hotel
