/*
 * Lays out the guests' route and wires its parts together. The spawner feeds the queue, the queue
 * feeds the reception, and the worker's check-in zone passes its interactions to the desk object
 * that holds both. The scene objects come first and the installers last, because the installers
 * are handed pointers to the finished spawner, reception and exit. Positions come from the data in
 * world space, even for objects with a parent.
 */
#include "game/hotel/HotelGuests.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CircleLoader.h"
#include "game/core/GuestInstaller.h"
#include "game/guests/ExitPoint.h"
#include "game/guests/GuestSpawner.h"
#include "game/guests/GuestTemplates.h"
#include "game/guests/Reception.h"
#include "game/guests/ReceptionQueue.h"
#include "game/hotel/GuestArrivals.h"
#include "game/hotel/GuestArrivalsInstaller.h"
#include "game/hotel/HotelMoney.h"
#include "game/hotel/HotelTunables.h"
#include "game/places/InteractablePlayerZone.h"

namespace hotel {

namespace {

using engine::Vector3;

// A flat sprite lying on the floor, `size` metres across.
engine::Image* FloorSprite(engine::Engine& engine, const char* name, engine::Transform* parent, Vector3 at,
                           float size, std::string_view sprite, engine::Color color) {
    // The canvas is in world space, so the sprite lies in the scene and not on the screen.
    engine::RectTransform* rect = engine::RectTransform::Create(engine, name, parent);
    rect->gameObject().AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    rect->SetSizeDelta({100, 100});
    // Raised by 3 cm so that it does not share the floor's surface.
    rect->SetPosition(at + Vector3(0, 0.03f, 0));
    // The rect is 100 units wide, so a size of 1.5 needs a scale of 0.015.
    rect->SetLocalScale(Vector3::one() * (size / 100.0f));
    // A quarter turn about x lays the upright sprite flat.
    rect->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetSprite(std::string(sprite));
    image->SetColor(color);
    return image;
}

}  // namespace

Reception* HotelGuests::Build(engine::Engine& engine, const HotelTunables& tunables,
                              engine::GameObject& installers, MoneyStack* deskPile, MessagePopup* messages,
                              const std::vector<InteractablePlace*>& places) {
    const HotelTunables::Guests& g = tunables.guests;
    // Comes before the spawner, which takes its ordinary and unique guest lists from the result.
    const GuestTemplates::Registered templates =
        GuestTemplates::Register(engine, g.looks, HotelMoney::BillTemplate(engine));

    engine::GameObject* spawnerObject = engine.CreateGameObject("GuestSpawner");
    spawnerObject->transform().SetPosition(g.spawner);
    // The collider's centre is lifted by half its height, so the box stands on the spawner's
    // position; the desk's trigger below is set the same way.
    spawnerObject
        ->AddComponent<engine::BoxCollider>(g.spawnerTrigger, Vector3(0, g.spawnerTrigger.y * 0.5f, 0))
        ->SetIsTrigger(true);
    auto* spawner = spawnerObject->AddComponent<GuestSpawner>();
    spawner->_guestTemplates = templates.ordinary;
    spawner->_uniqueGuests = templates.unique;
    spawner->_uniqueGuestSpawnTime = g.uniqueGuestSpawnTime;

    auto* exit = engine.CreateGameObject("ExitPoint")->AddComponent<ExitPoint>();
    exit->transform().SetPosition(g.exit);

    engine::GameObject* desk = engine.CreateGameObject("Reception");
    // This object is placed at the head of the queue and doubles as the queue's start point. The
    // visible desk is a separate block.
    desk->transform().SetPosition(g.queueStart);
    desk->AddComponent<engine::BoxCollider>(g.deskTrigger, Vector3(0, g.deskTrigger.y * 0.5f, 0))
        ->SetIsTrigger(true);
    auto* queue = desk->AddComponent<ReceptionQueue>();
    queue->_spawner = spawner;
    queue->_startPoint = &desk->transform();
    queue->_positionDelta = g.queueDelta;
    queue->_maxGuestsInQueue = g.maxInQueue;
    // One ring per queue position. With a start at z 0, a delta of -1.2 and three guests, the
    // rings lie at z 0, -1.2 and -2.4.
    for (int i = 0; i < g.maxInQueue; ++i)
        FloorSprite(engine, "QueueMark", &desk->transform(),
                    g.queueStart + g.queueDelta * static_cast<float>(i), g.queueMarkSize,
                    engine::SpriteLibrary::kRing, g.queueMark);

    auto* reception = desk->AddComponent<Reception>();
    reception->_receptionQueue = queue;
    reception->_moneyStack = deskPile;
    reception->_messagePopup = messages;
    reception->_interactablePlaces = places;

    engine::GameObject* zone = engine.CreateGameObject("CheckInZone");
    zone->transform().SetPosition(g.checkInZone);
    zone->AddComponent<engine::BoxCollider>(Vector3(g.checkInZoneSize, 2, g.checkInZoneSize),
                                            Vector3(0, 1, 0))
        ->SetIsTrigger(true);
    auto* checkIn = zone->AddComponent<InteractablePlayerZone>();
    checkIn->_interactTime = g.checkInTime;
    // The zone reports to the desk object, which carries the Reception.
    checkIn->_interactableObject = desk;
    reception->_checkInZone = checkIn;
    // The zone's frame is solid, so the worker standing in it is drawn over it.
    const float half = g.checkInZoneSize * 0.5f, bar = 0.12f;
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        // Sides 0 and 1 run along x, 2 and 3 along z, with the sign alternating. The bar is pulled
        // in by half its width: for a zone of 2 the offset is 0.94, so its outer edge falls
        // exactly on the zone's edge at 1.
        const float offset = (side % 2 == 0 ? -1.0f : 1.0f) * (half - bar * 0.5f);
        engine::GameObject* edge = engine.CreateGameObject("ZoneFrame", &zone->transform());
        edge->transform().SetPosition(g.checkInZone +
                                      (alongX ? Vector3(0, 0.02f, offset) : Vector3(offset, 0.02f, 0)));
        edge->transform().SetLocalScale(alongX ? Vector3(g.checkInZoneSize, 0.03f, bar)
                                               : Vector3(bar, 0.03f, g.checkInZoneSize));
        engine::MeshRenderer::AddPrimitive(*edge, engine::PrimitiveType::Box, g.zoneFrame)->SetStatic(true);
    }
    // At 80% of the zone's size the ring fits inside the frame.
    engine::Image* progress =
        FloorSprite(engine, "ZoneProgress", &zone->transform(), g.checkInZone, g.checkInZoneSize * 0.8f,
                    engine::SpriteLibrary::kRing, g.highlight);
    // Filled lets the image be drawn in part, which a progress ring needs.
    progress->SetType(engine::Image::Type::Filled);
    auto* loader = zone->AddComponent<CircleLoader>();
    loader->_progressibleObject = zone;
    loader->_image = progress;

    // A solid glow on the floor of the zone: drawn in depth, so the desk in front of it stays in front.
    engine::GameObject* highlight = engine.CreateGameObject("DeskHighlight");
    // The glow spans 0.005 to 0.025 above the zone's position, and the frame bars reach 0.035, so
    // the frame stays visible above it.
    highlight->transform().SetPosition(g.checkInZone + Vector3(0, 0.015f, 0));
    highlight->transform().SetLocalScale({g.checkInZoneSize, 0.02f, g.checkInZoneSize});
    engine::MeshRenderer::AddPrimitive(*highlight, engine::PrimitiveType::Box, g.highlight);
    // Starts hidden, with the reception holding the pointer to it.
    highlight->SetActive(false);
    reception->_highlight = highlight;

    // Arrivals share the spawner with the queue, so guests they start are the ones it handles.
    auto* arrivals = engine.CreateGameObject("GuestArrivals")->AddComponent<GuestArrivals>();
    arrivals->_spawner = spawner;
    auto* guestInstaller = installers.AddComponent<GuestInstaller>();
    guestInstaller->_spawner = spawner;
    guestInstaller->_reception = reception;
    guestInstaller->_exit = exit;
    installers.AddComponent<GuestArrivalsInstaller>(arrivals);
    return reception;
}

}  // namespace hotel
