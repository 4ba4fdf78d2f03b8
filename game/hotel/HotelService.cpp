/*
 * Gives an already built hotel its service side: items, the supplies that hand them out, the
 * requests of guest places, screen hints and staff for hire. The maker returned by Supplies
 * creates the dispenser places; Build later picks them out of the place map by cast and fits each
 * with an item, a pick-up zone and labels. Build registers the item and burst templates first,
 * because supplies, requests and hire points look them up by name. Requests are then wired into
 * the places' state chains, and cleaners get the shared dispenser manager. Service data that does
 * not match the built places is logged and only the affected piece is left out.
 */
#include "game/hotel/HotelService.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/events/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Item.h"
#include "game/characters/NpcMovement.h"
#include "game/characters/Stack.h"
#include "game/characters/StackSize.h"
#include "game/core/CircleLoader.h"
#include "game/core/PauseManager.h"
#include "game/core/UpgradeIds.h"
#include "game/economy/CheckInHelper.h"
#include "game/economy/DispenserManager.h"
#include "game/economy/Generator.h"
#include "game/economy/HelperBuy.h"
#include "game/economy/MoneyStack.h"
#include "game/economy/RequestHelper.h"
#include "game/economy/Storage.h"
#include "game/guests/ContinuousRequest.h"
#include "game/guests/GuestAnimator.h"
#include "game/guests/LimitedInTimeRequest.h"
#include "game/guests/Reception.h"
#include "game/guests/Room.h"
#include "game/hotel/HotelMoney.h"
#include "game/hotel/HotelTunables.h"
#include "game/hotel/ServiceTunables.h"
#include "game/hotel/UiBuilder.h"
#include "game/places/ActionState.h"
#include "game/places/InteractableCharacterZone.h"
#include "game/places/InteractablePlace.h"
#include "game/places/InteractablePlayerZone.h"
#include "game/places/RepairState.h"
#include "game/places/Shaker.h"
#include "game/ui/BuyView.h"
#include "game/ui/EmployView.h"
#include "game/ui/GeneratorView.h"
#include "game/ui/HelperBuyPopup.h"
#include "game/ui/LookAtCamera.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/RequestHint.h"
#include "game/ui/RequestRewardView.h"
#include "game/ui/RequestView.h"
#include "game/ui/RequestsReceiver.h"

namespace hotel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using S = ServiceTunables;

// Registration and lookup both go through this name, so the two cannot drift apart. The prefix
// also keeps item ids away from the other templates in the same registry, "RequestHint" and
// "HireBurst": an item with id "towel" is stored as "Item towel".
std::string ItemTemplateName(const std::string& id) {
    return "Item " + id;
}

// Registers one template per item kind. Nothing is built here; the lambda describes how an item's
// root object is filled in when the template is used.
void RegisterItems(engine::Engine& engine, const S& service) {
    for (const S::ItemKind& kind : service.items) {
        // The kind is captured by value, so the stored template keeps its own copy and does not
        // depend on the service data staying alive.
        engine.templates().Register(ItemTemplateName(kind.id), [kind](GameObject& root) {
            auto* item = root.AddComponent<Item>();
            item->_itemId = kind.id;
            item->_itemMaker = kind.maker;
            item->_icon = kind.icon;
            item->_stackStackSize = root.AddComponent<StackSize>();
            item->_stackStackSize->_size = kind.size;
            GameObject* look = root.engine().CreateGameObject("Look", &root.transform());
            // Lifts the box by half its height so that its underside, not its middle, sits at the
            // item's origin: a height of 0.4 puts the centre at 0.2.
            look->transform().SetLocalPosition({0, kind.size.y * 0.5f, 0});
            look->transform().SetLocalScale(kind.size);
            engine::MeshRenderer::AddPrimitive(*look, engine::PrimitiveType::Box, kind.color);
        });
    }
}

// Finds what RegisterItems stored, so it is of use only after that has run. Supplies and requests
// both take their item from here, which makes them refer to the same template.
const engine::Template* ItemTemplate(engine::Engine& engine, const std::string& id) {
    return engine.templates().Find(ItemTemplateName(id));
}

// A world-space canvas `size` metres wide at `at` under `parent`, lying on the floor or facing the camera.
engine::RectTransform* WorldCanvas(engine::Engine& engine, const char* name, engine::Transform& parent,
                                   Vector3 at, float size, bool onFloor) {
    engine::RectTransform* rect = engine::RectTransform::Create(engine, name, &parent);
    auto* canvas = rect->gameObject().AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    rect->SetSizeDelta({100, 100});
    // The position is a world point, not an offset from the parent; callers add their offsets to
    // world positions before passing them in.
    rect->SetPosition(at);
    // The canvas is 100 units wide whatever its size in the world, so children are laid out in the
    // same units everywhere. A size of 1.2 gives a scale of 0.012, and 100 units times 0.012 is
    // 1.2 metres.
    const float scale = size / 100.0f;
    rect->SetLocalScale({scale, scale, scale});
    // A quarter turn about X lays the upright canvas flat on the floor.
    if (onFloor) rect->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    return rect;
}

// Adds an image stretched over its whole parent. The inset is the total taken off each dimension,
// not a margin per side: 40 on a 100-unit canvas leaves a picture 60 units wide.
engine::Image* Sprite(engine::Engine& engine, const char* name, engine::RectTransform* parent,
                      const std::string& sprite, Color color, float inset = 0) {
    engine::RectTransform* rect = engine::RectTransform::Create(engine, name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({-inset, -inset});
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

// Makes a ring that fills around its centre. Callers hand the returned image to the component that
// shows progress, a CircleLoader or a GeneratorView.
engine::Image* Ring(engine::Engine& engine, engine::RectTransform* parent, Color color) {
    engine::Image* ring = Sprite(engine, "Ring", parent, std::string(engine::SpriteLibrary::kRing), color);
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    return ring;
}

// Makes a trigger area at a world point and points it at the object that is to receive the
// interaction. How long an interaction takes is left to the caller: supplies use an upgrade,
// requests a fixed time.
InteractableCharacterZone* CharacterZone(engine::Engine& engine, const char* name, engine::Transform& parent,
                                         Vector3 at, float size, GameObject& target) {
    GameObject* object = engine.CreateGameObject(name, &parent);
    object->transform().SetPosition(at);
    // The box is 2 high and its centre is raised by 1, so it reaches from the floor point up to 2
    // above it and a standing character is inside it.
    object->AddComponent<engine::BoxCollider>(Vector3(size, 2, size), Vector3(0, 1, 0))->SetIsTrigger(true);
    auto* zone = object->AddComponent<InteractableCharacterZone>();
    zone->_interactableObject = &target;
    return zone;
}

// Returns the first entry with this id, or null when there is none, which callers must check. The
// pointer leads into the tunables' own list and holds only while that list is unchanged.
const HotelTunables::PlaceEntry* EntryOf(const HotelTunables& t, const std::string& id) {
    for (const HotelTunables::PlaceEntry& entry : t.places)
        if (entry.id == id) return &entry;
    return nullptr;
}

// The pick-up zone, its floor marker with the item's icon and, for a maker, the counter labels; all shown
// once the supply is bought.
void FitSupply(engine::Engine& engine, const HotelTunables& t, const S& service, Dispenser& supply) {
    // The search runs through the whole list without stopping, so if several kinds name this
    // supply as their maker, the last one listed is the one handed out.
    const S::ItemKind* kind = nullptr;
    for (const S::ItemKind& candidate : service.items)
        if (candidate.maker == supply.Id()) kind = &candidate;
    if (!kind) {
        engine::Log::Error("Service data: supply place \"" + supply.Id() +
                           "\" hands out no item kind; it gives nothing");
        return;
    }
    supply._item = ItemTemplate(engine, kind->id);
    const HotelTunables::PlaceEntry* entry = EntryOf(t, supply.Id());
    const Vector3 at = supply.transform().position();
    // A zone set by the designer wins; otherwise the zone is placed relative to the supply. With
    // the supply at (4, 0, 2) and an offset of (0, 0, 1) it lands at (4, 0, 3). The entry may be
    // null, hence the double test.
    const Vector3 zoneAt = entry && entry->zone ? *entry->zone : at + service.supplies.giveOffset;

    // The view sits on the holder and switches a child, so hiding the child does not switch off
    // the view that has to show it again. Everything visible or touchable must therefore hang
    // under the child.
    GameObject* holder = engine.CreateGameObject("Supply " + supply.Id(), &supply.transform());
    GameObject* shown = engine.CreateGameObject("WhenBought", &holder->transform());
    auto* view = holder->AddComponent<BuyView>();
    view->_place = &supply;
    view->_buyViewAction = BuyViewAction::ShowOnBuy;
    view->Model = shown;

    InteractableCharacterZone* zone = CharacterZone(engine, "PickUpZone", shown->transform(), zoneAt,
                                                    service.supplies.zoneSize, supply.gameObject());
    // The pick-up time comes from the named upgrade instead of the fixed interaction time that
    // request zones use.
    zone->_valueFromUpgrade = true;
    zone->_upgradeSelect.Text = service.supplies.pickUpTime;
    supply._interactableCharacterZone = zone;
    supply._givePoint = &zone->transform();
    // The marker is raised by 0.02 so that it does not flicker against the floor surface it lies
    // on.
    engine::RectTransform* marker = WorldCanvas(
        engine, "Marker", zone->transform(), zoneAt + Vector3(0, 0.02f, 0), service.supplies.zoneSize, true);
    Sprite(engine, "Border", marker, std::string(engine::SpriteLibrary::kRounded),
           Color::FromHex(0xFFFFFF, 0.55f));
    engine::Image* icon = Sprite(engine, "Icon", marker, kind->icon, Color::white(), 40);
    // The shaker is attached to the marker but moves only the icon, so the border stays still.
    auto* shaker = marker->gameObject().AddComponent<Shaker>();
    shaker->_target = &icon->transform();
    shaker->_oneShakeDuration = service.supplies.shakeDuration;
    shaker->_shakeDelta = service.supplies.shakeHeight;
    shaker->_shakeDirection = {0, 0, 1};
    shaker->_shakeCount = static_cast<float>(service.supplies.shakeCount);
    supply._shaker = shaker;

    auto* maker = dynamic_cast<Generator*>(&supply);
    const S::Maker* data = service.FindMaker(supply.Id());
    // A Storage is finished at this point. Supplies creates a Generator exactly when FindMaker
    // knows the id, so with the same service data both tests agree.
    if (!maker || !data) return;
    maker->_productionTimeSelect.Text = data->productionTime;
    maker->_capacitySelect.Text = data->capacity;
    GameObject* counter = engine.CreateGameObject("Counter", &shown->transform());
    // The counter offset is taken from the supply's position, not from the pick-up zone, so moving
    // the zone leaves the counter where it is. The labels below use the same base, 1.1 higher.
    counter->transform().SetPosition(at + data->counter);
    maker->_spawnPoint = &counter->transform();
    engine::RectTransform* labels = WorldCanvas(engine, "Labels", shown->transform(),
                                                at + data->counter + Vector3(0, 1.1f, 0), 1.0f, false);
    Sprite(engine, "Back", labels, std::string(engine::SpriteLibrary::kCircle), service.requests.bubbleColor);
    auto* generatorView = labels->gameObject().AddComponent<GeneratorView>();
    generatorView->_generator = maker;
    generatorView->_progressImage = Ring(engine, labels, service.requests.ringColor);
    UiBuilder ui(engine);
    generatorView->_generatedText = ui.Label(ui.Rect("Made", labels, {0.5f, 0.62f}, {0, 0}, {100, 40}), "0",
                                             34, Color::FromHex(0x1A1F33));
    generatorView->_capacityText = ui.Label(ui.Rect("Holds", labels, {0.5f, 0.34f}, {0, 0}, {100, 30}), "0",
                                            24, Color::FromHex(0x6C757D));
    labels->gameObject().AddComponent<LookAtCamera>()->_model = &labels->gameObject();
}

// The bubble over a request's spot while it is open: the item's icon on a disc and a ring running with
// the request's progress.
RequestView* Bubble(engine::Engine& engine, const S& service, Request& request, engine::Transform& parent,
                    Vector3 at, const std::string& icon, Color ring) {
    // As with supplies, the view is on the holder and the part it shows is a child. The holder's
    // parent matters: the cleaning bubble hangs under its own request and goes inactive with it,
    // while guest bubbles hang beside their requests.
    GameObject* holder = engine.CreateGameObject("Bubble", &parent);
    engine::RectTransform* rect =
        WorldCanvas(engine, "Model", holder->transform(), at + Vector3(0, service.requests.bubbleHeight, 0),
                    service.requests.bubbleSize, false);
    Sprite(engine, "Disc", rect, std::string(engine::SpriteLibrary::kCircle), service.requests.bubbleColor);
    auto* loader = rect->gameObject().AddComponent<CircleLoader>();
    // The ring takes its progress from the request's object, so one loader belongs to one request.
    loader->_progressibleObject = &request.gameObject();
    loader->_image = Ring(engine, rect, ring);
    Sprite(engine, "Icon", rect, icon, Color::white(), 36);
    rect->gameObject().AddComponent<LookAtCamera>()->_model = &rect->gameObject();
    auto* view = holder->AddComponent<RequestView>();
    view->Model = &rect->gameObject();
    view->_requests = {&request};
    return view;
}

// Picks the wish list for a kind of place. Null means that such a place makes no requests, and
// FitRequests then leaves it alone. The pointer leads into the service data.
const std::vector<S::Wish>* WishesOf(const S& service, PlaceType type) {
    switch (type) {
        case PlaceType::Room:
            return &service.requests.rooms;
        case PlaceType::Gym:
            return &service.requests.gym;
        case PlaceType::Sunbed:
            return &service.requests.sunbeds;
    }
    return nullptr;
}

// An item counts as supplied when its kind is known, its maker is among the built places and that
// place really is a dispenser. Passing this test also guarantees that FindItem returns a kind,
// which the callers rely on when they read its icon without a null check.
bool Supplied(const HotelPlaces::Built& places, const S& service, const std::string& item) {
    const S::ItemKind* kind = service.FindItem(item);
    if (!kind) return false;
    auto it = places.byId.find(kind->maker);
    return it != places.byId.end() && dynamic_cast<Dispenser*>(it->second);
}

// Gives one guest place its requests, its reward pile and label and, for a room with a door, the
// cleaning after a stay. The requests are added to the place's existing ActionState, which must
// already be among its children.
void FitRequests(engine::Engine& engine, const HotelTunables& t, const S& service,
                 const HotelPlaces::Built& places, InteractablePlace& place, HotelService::Built& built) {
    auto* action = place.gameObject().GetComponentInChildren<ActionState>();
    const HotelTunables::PlaceEntry* entry = EntryOf(t, place.Id());
    const std::vector<S::Wish>* wishes = WishesOf(service, place._placeType);
    // Leaves before anything is created, so a place without an action state, an entry or wishes
    // gets no empty pile or label.
    if (!action || !entry || !wishes) return;
    auto* room = place.gameObject().GetComponent<Room>();
    // A room may name the exact spot for its requests; other places, and rooms without one, use a
    // common offset from their own position.
    const Vector3 spot = room && room->_requestPoint
                             ? room->_requestPoint->position()
                             : place.transform().position() + service.requests.leisureOffset;
    // One pile serves all of the place's wishes, so rewards for different items gather in the same
    // spot.
    MoneyStack* pile = HotelMoney::Pile(engine, t, ("RewardMoney " + place.Id()).c_str(),
                                        spot + service.requests.pileOffset);
    GameObject* requests = engine.CreateGameObject("Requests", &place.transform());
    auto* reward = requests->AddComponent<RequestRewardView>();
    engine::RectTransform* label =
        WorldCanvas(engine, "RewardLabel", requests->transform(),
                    spot + Vector3(0, service.requests.bubbleHeight + 0.8f, 0), 1.2f, false);
    UiBuilder ui(engine);
    reward->_rewardText = ui.Label(ui.Fill("Text", label), "", 48, service.requests.rewardLabel);
    label->gameObject().AddComponent<LookAtCamera>()->_model = &label->gameObject();
    reward->Model = &label->gameObject();
    reward->_showDuration = service.requests.rewardLabelTime;

    for (const S::Wish& wish : *wishes) {
        // Only this wish is dropped: it never reaches the action state, the reward view or the
        // result, and the place's other wishes are still built.
        if (!Supplied(places, service, wish.item)) {
            engine::Log::Error("Service data: place \"" + place.Id() + "\" asks for \"" + wish.item +
                               "\", which no supply hands out; that request is left out");
            continue;
        }
        GameObject* object =
            engine.CreateGameObject(("Request " + wish.item).c_str(), &requests->transform());
        object->transform().SetPosition(spot);
        auto* request = object->AddComponent<LimitedInTimeRequest>();
        request->_requiredItem = ItemTemplate(engine, wish.item);
        InteractableCharacterZone* zone =
            CharacterZone(engine, "Zone", object->transform(), spot, service.requests.zoneSize, *object);
        zone->_interactTime = service.requests.interactTime;
        request->_interactableCharacterZone = zone;
        // The request is made and served at the same spot, so its object stands for both points.
        // Moving that object moves both of them, along with the zone beneath it.
        request->_makeRequestPoint = &object->transform();
        request->UseItemPoint = &object->transform();
        request->_rewardUpgrade.Text = wish.reward;
        request->_moneyStack = pile;
        request->_delayBeforeComplete = service.requests.delayBeforeComplete;
        request->_requiredPlace = wish.requiredPlace;
        // The same request goes into three lists: the action state's, the reward label's and the
        // result handed back by Build. A new kind of request has to be added to each of them.
        action->_requests.push_back(request);
        reward->_requests.push_back(request);
        built.requests.push_back(request);
        RequestView* bubble = Bubble(engine, service, *request, requests->transform(), spot,
                                     service.FindItem(wish.item)->icon, service.requests.ringColor);
        // A room is told when a request's bubble starts and ends. The callbacks hold a plain
        // pointer to the room, which is a component of the place that the bubble hangs under.
        if (room) {
            bubble->_eventsOnStart.Add([room] { room->WaitForRequest(); });
            bubble->_eventsOnEnd.Add([room] { room->RequestEnd(); });
        }
    }
    // Leisure places end here, as do rooms without a door, since the cleaning spot is measured
    // from the door.
    if (!room || !entry->door) return;

    // After the stay the room waits for its cleaning, just inside the door, before it is free again.
    if (!Supplied(places, service, service.requests.cleaningItem)) {
        engine::Log::Error("Service data: room \"" + place.Id() + "\" is cleaned with \"" +
                           service.requests.cleaningItem +
                           "\", which no supply hands out; it is not cleaned");
        return;
    }
    // The spot lies 40 percent of the way from the door to the entry point, or to the room's own
    // position if no entry point is set. With the door at (0, 0, 0) and the entry at (0, 0, 5) it
    // is (0, 0, 2).
    const Vector3 inside = Vector3::Lerp(*entry->door, entry->enter.value_or(entry->at), 0.4f);
    GameObject* object = engine.CreateGameObject("Cleaning", &place.transform());
    object->transform().SetPosition(inside);
    auto* cleaning = object->AddComponent<ContinuousRequest>();
    cleaning->_requiredItem = ItemTemplate(engine, service.requests.cleaningItem);
    cleaning->_duration.Text = service.requests.cleaningTime;
    InteractableCharacterZone* zone =
        CharacterZone(engine, "Zone", object->transform(), inside, service.requests.zoneSize, *object);
    zone->_interactTime = service.requests.interactTime;
    cleaning->_interactableCharacterZone = zone;
    cleaning->_makeRequestPoint = &object->transform();
    cleaning->UseItemPoint = &object->transform();
    Bubble(engine, service, *cleaning, object->transform(), inside,
           service.FindItem(service.requests.cleaningItem)->icon, service.requests.cleaningMarker);
    // Switched off once it is fully put together, so neither the zone nor the bubble beneath it is
    // live from the start.
    object->SetActive(false);
    auto* repair = action->gameObject().AddComponent<RepairState>();
    repair->_repairRequest = cleaning;
    // Splices the repair into the chain of states: action to X becomes action to repair to X. The
    // old successor must be copied before it is overwritten; in the reverse order the repair would
    // become its own successor.
    repair->NextState = action->NextState;
    action->NextState = repair;
    built.requests.push_back(cleaning);
}

// Hints are never destroyed, so each new one simply takes the next slot down the column.
void RegisterHint(engine::Engine& engine, const S& service) {
    const S::Hints hints = service.hints;
    // The slot counter is shared because the lambda outlives this function and may be copied;
    // every copy has to go on counting from the same number.
    auto made = std::make_shared<int>(0);
    engine.templates().Register("RequestHint", [hints, made](GameObject& root) {
        engine::Engine& e = root.engine();
        auto* rect = engine::RectTransform::Create(e, "Hint", nullptr);
        rect->transform().SetParent(&root.transform(), false);
        rect->SetSizeDelta({hints.size, hints.size});
        // The counter is raised after use, so the first hint sits at the top. With a spacing of
        // 120 the offsets run 0, -120, -240.
        rect->SetAnchoredPosition({0, -hints.spacing * static_cast<float>((*made)++)});
        Sprite(e, "Panel", rect, std::string(engine::SpriteLibrary::kCircle), hints.panel);
        auto* hint = root.AddComponent<RequestHint>();
        hint->_loader = rect->gameObject().AddComponent<CircleLoader>();
        hint->_loader->_image = Ring(e, rect, hints.ring);
        hint->_icon = Sprite(e, "Icon", rect, "", Color::white(), hints.size * 0.3f);
        UiBuilder ui(e);
        hint->_countText =
            ui.Label(ui.Rect("Count", rect, {1, 0}, {-10, 14}, {60, 50}), "", 40, Color::white());
    });
}

// Screen hints stacked down the left edge; each new kind gets the next slot.
void BuildHints(engine::Engine& engine, const S& service, engine::Transform& hud) {
    // Must come before the lookup of "RequestHint" below.
    RegisterHint(engine, service);
    UiBuilder ui(engine);
    engine::RectTransform* column =
        ui.Rect("RequestHints", &hud, {service.hints.anchor.x, service.hints.anchor.y}, {0, 0},
                {service.hints.size, service.hints.size});
    auto* receiver = column->gameObject().AddComponent<RequestsReceiver>();
    receiver->_requestHintTemplate = engine.templates().Find("RequestHint");
    // Hints are parented to the column, so their slot offsets are counted from its anchor.
    receiver->_requestHintParent = column;
}

// A staff figure in its own clothes, with a badge on its chest that shows whether it is hired.
template <class H>
H* StaffFigure(engine::Engine& engine, const char* name, const S::Staff& staff, Vector3 post) {
    // The root carries what takes part in the world, such as the collider, body and agent, while
    // the child model carries the look and its animation. H has to offer the movement, price,
    // duration and start position that are set below.
    GameObject* root = engine.CreateGameObject(name);
    root->transform().SetPosition(post);
    root->AddComponent<engine::BoxCollider>(Vector3(0.6f, 1.8f, 0.6f), Vector3(0, 0.9f, 0))
        ->SetIsTrigger(true);
    auto* body = root->AddComponent<engine::Rigidbody>();
    // The agent moves the figure, so the body is kinematic and free of gravity; otherwise physics
    // could push or drop it against the agent.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->SetStoppingDistance(0.05f);
    GameObject* model = engine.CreateGameObject("Model", &root->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    model->AddComponent<engine::CharacterFigure>()->SetColors(staff.shirt, staff.skin, staff.trousers);
    auto* walk = model->AddComponent<GuestAnimator>();
    walk->_animator = animator;
    walk->_walkingParam = "Walking";
    auto* movement = root->AddComponent<NpcMovement>();
    // The speed is fixed by the staff data here. BuildCleaner turns this round afterwards for
    // cleaners, whose speed comes from an upgrade.
    movement->_speedFromUpgrade = false;
    movement->_speed = staff.speed;
    movement->_agent = agent;
    movement->_animator = walk;
    H* helper = root->AddComponent<H>();
    helper->_movement = movement;
    helper->_price = staff.price;
    helper->_duration = staff.duration;
    // The post is an object of its own, not a child of the helper. As a child it would move along
    // with the walking helper and could not mark the place to return to.
    GameObject* start = engine.CreateGameObject(std::string(name) + "Post");
    start->transform().SetPosition(post);
    helper->_startPosition = &start->transform();
    return helper;
}

// Fixes a small box to the helper's chest, 1.25 up and 0.2 forward in its own space, so it follows
// every move and turn. The renderer is returned for a caller that needs to recolour it; the
// cleaners do not keep it.
engine::MeshRenderer* Badge(engine::Engine& engine, Helper& helper, Color color) {
    GameObject* badge = engine.CreateGameObject("Badge", &helper.transform());
    badge->transform().SetLocalPosition({0, 1.25f, 0.2f});
    badge->transform().SetLocalScale({0.22f, 0.22f, 0.06f});
    return engine::MeshRenderer::AddPrimitive(*badge, engine::PrimitiveType::Box, color);
}

// The hire point: a floor zone with the price, the popup (price, length of the hire) and, over the helper,
// the time left while it works.
void HirePoint(engine::Engine& engine, const S& service, const S::Staff& staff, Helper& helper, Vector3 at,
               engine::Transform& hud, engine::Transform* parent, PauseManager* pause) {
    UiBuilder ui(engine);
    // With a parent the hire point appears and disappears with that parent's storey; with null it
    // stands at the root of the scene.
    GameObject* point = engine.CreateGameObject("Hire " + helper.name(), parent);
    auto* hire = point->AddComponent<HelperBuy>();
    GameObject* zoneObject = engine.CreateGameObject("HireZone", &point->transform());
    zoneObject->transform().SetPosition(at);
    zoneObject
        ->AddComponent<engine::BoxCollider>(Vector3(staff.hireZoneSize, 2, staff.hireZoneSize),
                                            Vector3(0, 1, 0))
        ->SetIsTrigger(true);
    auto* zone = zoneObject->AddComponent<InteractablePlayerZone>();
    zone->_interactTime = staff.hireTime;
    // The zone reports to the point's object, which carries the HelperBuy, not to the helper.
    zone->_interactableObject = point;
    engine::RectTransform* marker = WorldCanvas(engine, "Marker", zoneObject->transform(),
                                                at + Vector3(0, 0.02f, 0), staff.hireZoneSize, true);
    Sprite(engine, "Border", marker, std::string(engine::SpriteLibrary::kRounded),
           Color::FromHex(0xFFFFFF, 0.55f));
    // The floor price is written once from the staff data. The price and duration labels in the
    // popup start empty and are handed to the popup component instead.
    ui.Label(ui.Rect("Price", marker, {0.5f, 0.5f}, {0, 0}, {100, 40}), NumberFormat::General(staff.price),
             30, Color::white());

    engine::RectTransform* holder =
        ui.Rect("HirePopup " + helper.name(), &hud, {0.5f, 0.55f}, {0, 0}, {760, 420});
    engine::RectTransform* panel = ui.Fill("Panel", holder);
    ui.Image(panel, service.popup.panel, std::string(engine::SpriteLibrary::kRounded));
    ui.Label(ui.Rect("Title", panel, {0.5f, 1}, {0, -60}, {700, 80}), helper.name(), 54, service.popup.text);
    auto* duration =
        ui.Label(ui.Rect("Duration", panel, {0.5f, 0.62f}, {0, 0}, {700, 60}), "", 44, service.popup.text);
    engine::RectTransform* buttonRect = ui.Rect("Buy", panel, {0.5f, 0}, {0, 90}, {360, 110});
    ui.Image(buttonRect, service.popup.button, std::string(engine::SpriteLibrary::kRounded))
        ->SetRaycastTarget(true);
    auto* button = buttonRect->gameObject().AddComponent<engine::Button>();
    auto* price = ui.Label(ui.Fill("Price", buttonRect), "", 50, service.popup.text);
    engine::RectTransform* closeRect = ui.Rect("Close", panel, {1, 1}, {-50, -50}, {80, 80});
    ui.Image(closeRect, Color::FromHex(0xEF476F), std::string(engine::SpriteLibrary::kCircle))
        ->SetRaycastTarget(true);
    auto* close = closeRect->gameObject().AddComponent<engine::Button>();
    // The popup component sits on the holder and its model is the panel, so hiding the panel
    // leaves the component active and able to open it again.
    auto* popup = holder->gameObject().AddComponent<HelperBuyPopup>();
    popup->_model = &panel->gameObject();
    popup->_objectToBuy = &helper.gameObject();
    popup->_buyButton = button;
    popup->_priceText = price;
    popup->_durationText = duration;
    popup->_playerZone = zone;
    popup->PauseManager = pause;
    // The plain pointer holds because the close button lies inside the popup's own holder.
    close->onClick.Add([popup] { popup->Hide(); });
    panel->gameObject().SetActive(false);

    hire->_helper = &helper;
    hire->_employPopup = popup;
    hire->_interactablePlayerZone = {zone};
    // Only the floor marker is listed for hiding; the zone object and its trigger are not.
    hire->_hideOnEmploy = {&marker->gameObject()};

    auto* view = helper.gameObject().AddComponent<EmployView>();
    view->_helper = &helper;
    // Any link from the helper to its animator may be missing, and the view then gets null.
    view->_animator = helper.Movement() && helper.Movement()->Animator()
                          ? helper.Movement()->Animator()->_animator
                          : nullptr;
    view->_particleTemplate = engine.templates().Find("HireBurst");
    view->_particlePoint = &helper.transform();
    view->_employEmotionTrigger = "Cheer";
    view->_startMoveDelay = staff.startMoveDelay;
    // The label is a child of the helper and so travels with it, but its height is worked out from
    // the helper's world position now. The helper must therefore already stand at its post when
    // this runs.
    engine::RectTransform* left =
        WorldCanvas(engine, "TimeLeft", helper.transform(),
                    helper.transform().position() + Vector3(0, 2.3f, 0), 0.9f, false);
    view->_remainingText = ui.Label(ui.Fill("Text", left), "", 40, Color::white());
    left->gameObject().AddComponent<LookAtCamera>()->_model = &left->gameObject();
    view->_remainingLabel = &left->gameObject();
    left->gameObject().SetActive(false);
}

// The burst plays as soon as it is enabled, so creating it from the template is enough to set it
// off. It must be registered before a hire point is built, because HirePoint looks it up once and
// stores the result.
void RegisterBurst(engine::Engine& engine) {
    engine.templates().Register("HireBurst", [](GameObject& root) {
        auto* burst = root.AddComponent<engine::ParticleBurst>();
        burst->SetBurstCount(18);
        burst->SetPlayOnEnable(true);
        burst->SetShape(engine::PrimitiveType::Sphere);
        burst->SetLifetime(0.8f);
    });
}

// Builds the receptionist with two places to stand: the post where it starts and a separate point
// for its work at the desk.
CheckInHelper* BuildReceptionist(engine::Engine& engine, const S& service, Reception& reception,
                                 engine::Transform& hud, PauseManager* pause) {
    const S::Receptionist& t = service.receptionist;
    auto* helper = StaffFigure<CheckInHelper>(engine, "Receptionist", t, t.post);
    GameObject* work = engine.CreateGameObject("ReceptionistWorkPost");
    work->transform().SetPosition(t.workAt);
    helper->_activePosition = &work->transform();
    helper->_reception = &reception;
    helper->_checkInDelay = t.checkInDelay;
    helper->_startCheckInDelay = t.startCheckInDelay;
    // The badge starts in the idle colour. The two materials below carry the idle and the working
    // colour, so the helper has both at hand for this renderer.
    helper->_porter = Badge(engine, *helper, t.idleShirt);
    helper->_availableToBuyMaterial = std::make_shared<engine::Material>(t.idleShirt);
    helper->_actionMaterial = std::make_shared<engine::Material>(t.shirt);
    // The link runs both ways: the helper knows its reception and the reception its helper.
    // Changing one side means changing the other.
    reception._helper = helper;
    HirePoint(engine, service, t, *helper, t.hireZone, hud, nullptr, pause);
    return helper;
}

// Builds the cleaner for one post. The index must be below the number of posts, which the loop in
// Build ensures, since the post is read without a check. Returns null when the cleaner's storey is
// not a built place.
RequestHelper* BuildCleaner(engine::Engine& engine, const S& service, size_t index,
                            DispenserManager& dispensers, const HotelPlaces::Built& places,
                            engine::Transform& hud, PauseManager* pause) {
    const S::Cleaners& t = service.cleaners;
    // The storey list may be shorter than the list of posts. With three posts and one storey, the
    // second and third cleaners are tied to no storey and stand in the scene from the start.
    const std::string storey = index < t.storeys.size() ? t.storeys[index] : std::string();
    engine::Transform* parent = nullptr;
    if (!storey.empty()) {
        auto it = places.byId.find(storey);
        if (it == places.byId.end()) {
            engine::Log::Error("Service data: cleaner " + std::to_string(index + 1) + " stands on \"" +
                               storey + "\", which is not a place; it is left out");
            return nullptr;
        }
        GameObject* holder = engine.CreateGameObject("Staff " + storey);
        GameObject* shown = engine.CreateGameObject("WhenBought", &holder->transform());
        auto* view = holder->AddComponent<BuyView>();
        // The cleaner and its hire point hang under the child that this view shows, so they appear
        // only once the storey is bought.
        view->_place = it->second;
        view->_buyViewAction = BuyViewAction::ShowOnBuy;
        view->Model = shown;
        parent = &shown->transform();
    }
    const std::string name = "Cleaner" + std::to_string(index + 1);
    auto* helper = StaffFigure<RequestHelper>(engine, name.c_str(), t, t.posts[index]);
    // The figure was placed in world coordinates, so its world position is kept when it moves
    // under the storey's holder.
    if (parent) helper->transform().SetParent(parent, true);
    // Replaces the fixed speed that StaffFigure has just set, so it has to come after that call.
    helper->Movement()->_speedFromUpgrade = true;
    helper->Movement()->_speedSelect.Text = std::string(UpgradeIds::RequestHelperSpeed);
    helper->_handCapacity.Text = std::string(UpgradeIds::RequestHelperHandCapacity);
    // A child of the helper, about chest height and a little in front, so carried items move and
    // turn with it.
    GameObject* stackPoint = engine.CreateGameObject("StackPoint", &helper->transform());
    stackPoint->transform().SetLocalPosition({0, 1.05f, 0.4f});
    auto* stack = helper->gameObject().AddComponent<Stack>();
    stack->_startStackPoint = &stackPoint->transform();
    stack->_duration = 0.3f;
    stack->_yOffset = 0.8f;
    // The curve is 0 at the start, 1 halfway and 0 at the end, so whatever it scales fades out at
    // both ends of the move.
    stack->_curve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    stack->_movement = helper->Movement();
    helper->_stack = stack;
    // Movement and stack refer to each other. The flag and the pointer are set together, so the
    // movement does not claim a stack it cannot reach.
    helper->Movement()->_haveStack = true;
    helper->Movement()->_stack = stack;
    helper->_dispenserManager = &dispensers;
    Badge(engine, *helper, t.shirt);
    // A cleaner without a hire zone of its own is hired at its post. The storey's parent is passed
    // on so that the hire point is hidden together with the cleaner.
    HirePoint(engine, service, t, *helper, index < t.hireZones.size() ? t.hireZones[index] : t.posts[index],
              hud, parent, pause);
    return helper;
}

}  // namespace

// The returned maker keeps a reference to the service data, not a copy, so that data must outlive
// every use of the maker. An id listed among the makers becomes a Generator that produces its
// items; any other id becomes a Storage.
HotelPlaces::SupplyMaker HotelService::Supplies(const ServiceTunables& service) {
    return [&service](engine::Engine& engine, const std::string& id, Vector3 at) -> Place* {
        GameObject* object = engine.CreateGameObject("Place " + id);
        object->transform().SetPosition(at);
        Dispenser* supply = nullptr;
        if (service.FindMaker(id))
            supply = object->AddComponent<Generator>();
        else
            supply = object->AddComponent<Storage>();
        // The id has to be right from here on, since FitSupply uses it to find the item kind, the
        // place entry and the maker data.
        supply->_id = id;
        supply->_saveBuyInAnalytics = true;
        return supply;
    };
}

// Expects the places to be built already, with their supplies made by Supplies from the same
// service data. The result collects the dispensers, requests and staff that were really created,
// without those left out.
HotelService::Built HotelService::Build(engine::Engine& engine, const HotelTunables& t,
                                        const ServiceTunables& service, const HotelPlaces::Built& places,
                                        Reception* reception, engine::Transform& hud, PauseManager* pause) {
    Built built;
    RegisterItems(engine, service);
    RegisterBurst(engine);
    // Created before the staff, because each cleaner is given a reference to this manager.
    built.dispensers = engine.CreateGameObject("Dispensers")->AddComponent<DispenserManager>();
    for (const auto& [id, place] : places.byId) {
        auto* supply = dynamic_cast<Dispenser*>(place);
        // The map holds all kinds of places; those that are not dispensers are passed over.
        if (!supply) continue;
        FitSupply(engine, t, service, *supply);
        built.dispensers->_dispensers.push_back(supply);
    }
    // The list may hold null entries, which are skipped.
    for (InteractablePlace* place : places.forGuests)
        if (place) FitRequests(engine, t, service, places, *place, built);
    BuildHints(engine, service, hud);
    if (reception)
        built.receptionist = BuildReceptionist(engine, service, *reception, hud, pause);
    else
        engine::Log::Error("Service data: the hotel has no reception; the receptionist is left out");
    // The list of posts alone decides how many cleaners there are. Cleaners left out add no entry,
    // so positions in the result can differ from post numbers: if the first of three is dropped,
    // entry 0 is "Cleaner2".
    for (size_t i = 0; i < service.cleaners.posts.size(); ++i)
        if (RequestHelper* cleaner = BuildCleaner(engine, service, i, *built.dispensers, places, hud, pause))
            built.cleaners.push_back(cleaner);
    return built;
}

}  // namespace hotel
