#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/guests/GuestLooks.h"

namespace engine {
class DataReader;
}

namespace hotel {

// The hotel's designer data (assets/Hotel/Hotel.json), read once: timings, speeds, positions, sizes and
// colours. The values below are the built-in defaults; a missing or broken file, or a missing, mistyped
// or out-of-range value, is a logged error naming file, section and key, and its default is used.
// Positions are metres on the ground floor ([x, y, z], y up, z away from the street); sizes are
// [width, height, depth].
struct HotelTunables {
    using Color = engine::Color;
    using Vector3 = engine::Vector3;

    struct Loading {
        float minDelay = 0.12f;
        float minValueDelta = 0.02f;
        float maxValueDelta = 0.25f;
        float progressToChangeScreen = 0.8f;
        float postHideDelay = 0.5f;
        float postAnimationDuration = 0.35f;
        Color background = Color::FromHex(0x2E86AB);
        Color barBack = Color::FromHex(0x1B4965);
        Color barFill = Color::FromHex(0xFFD166);
        void Read(const engine::DataReader& r);
    };
    struct Environment {
        Color ambientLight = Color::FromHex(0x737585);
        Color skyTop = Color::FromHex(0x5C9EED);
        Color skyHorizon = Color::FromHex(0xE6EDFA);
        Color sunColor = Color::FromHex(0xFFF5E0);
        float sunIntensity = 0.85f;
        Vector3 sunAngles{50, -30, 0};
        void Read(const engine::DataReader& r);
    };
    struct Desk {
        Vector3 at{0, 0, 2};
        Vector3 size{4, 1.1f, 1};
        Color color = Color::FromHex(0x8C5C38);
        void Read(const engine::DataReader& r);
    };
    struct GroundFloor {
        float width = 24;
        float depth = 30;
        float wallHeight = 3;
        float wallThickness = 0.3f;
        float entranceWidth = 4;
        Color floorColor = Color::FromHex(0xD6C7AD);
        Color wallColor = Color::FromHex(0xF0E8D9);
        Desk desk;
        void Read(const engine::DataReader& r);
    };
    struct Worker {
        Vector3 start{0, 0.05f, -6};
        float cameraHeight = 19;
        float cameraBack = 13;
        float movingCameraHeight = 20.5f;
        float movingCameraBack = 14;
        float fieldOfView = 50;
        float cameraBlend = 0.6f;
        float itemFlight = 0.3f;
        float itemArc = 0.8f;
        float joystickRadius = 120;
        float payStartDelay = 0.25f;
        float billInterval = 0.08f;
        float billFlight = 0.3f;
        Color shirt = Color::FromHex(0x2A9D8F);
        Color skin = Color::FromHex(0xFACCA8);
        Color trousers = Color::FromHex(0x264653);
        float radius = 0.35f;
        float height = 1.8f;
        Vector3 stackPoint{0, 1.05f, 0.35f};
        Vector3 moneyPoint{0, 1.2f, 0};
        void Read(const engine::DataReader& r);
    };
    struct BuyZones {
        float timeForBuy = 1.5f;
        float interactTime = 1.0f;
        float buyingStartDelay = 0.25f;
        float size = 2.4f;
        Color borderColor = Color::FromHex(0xFFFFFF, 0x8C / 255.0f);
        float pressScale = 1.15f;
        float pressDuration = 0.15f;
        float shakeDuration = 0.05f;
        float shakeHeight = 0.08f;
        int shakeCount = 3;
        void Read(const engine::DataReader& r);
    };
    // One low-poly part of a piece of furniture: a primitive ("Box", "Sphere", "Cylinder", "Capsule") at
    // `at` from its owner (turned with it), scaled to `size`.
    struct Piece {
        std::string shape = "Box";
        Vector3 at;
        Vector3 size{1, 1, 1};
        Color color = Color::gray();
        // Solid pieces stop the worker and the guests.
        bool solid = false;
        void Read(const engine::DataReader& r);
    };
    // The furniture of one kind of place ("single", "treadmill", ...), drawn once the place is bought.
    struct Furniture {
        std::string kind;
        std::vector<Piece> pieces;
        void Read(const engine::DataReader& r);
    };
    // A buyable place: where it stands (for places guests use, the spot they walk to, with the trigger that
    // starts their stay), how it looks and where its buy zone lies (beside it unless given). Kitchen places
    // have no buy zone of their own: the kitchen buys them. `kind` is "Storage" (a plain place), "Room",
    // "Treadmill", "Sunbed", "Dumbells", "Barbell" or "Floor"; `furniture` names a Furniture kind (else the
    // place is one box of `size` and `color`), turned by `turn` degrees about y. Guests stay `stay` seconds
    // on `enter`, facing `facing` at the end.
    struct PlaceEntry {
        std::string id;
        std::string kind = "Storage";
        float price = 0;
        std::string requiredPlace;
        Vector3 at;
        Vector3 size{1, 1, 1};
        Color color = Color::gray();
        std::optional<Vector3> zone;
        bool inKitchen = false;
        std::string furniture;
        float turn = 0;
        std::optional<Vector3> enter;
        Vector3 facing;
        float stay = 20;
        // Rooms: the door's hinge and the corridor spot where the guest waits for its requests.
        std::optional<Vector3> door;
        std::optional<Vector3> requestPoint;
        // Dumbbell stations: "Left", "Right" or "Both".
        std::string hands = "Left";
        void Read(const engine::DataReader& r);
    };
    struct Kitchen {
        std::string id = "Kitchen";
        float price = 500;
        std::string requiredPlace;
        Vector3 zone{-8, 0, 8};
        float cameraSlideDuration = 1.0f;
        float buyDelay = 0.6f;
        // Where each kitchen place's camera looks from during the purchase tour, from the place.
        Vector3 cameraOffset{0, 9, -7};
        void Read(const engine::DataReader& r);
    };
    struct Money {
        float startingBills = 30;
        Vector3 start{0, 0, -11};
        Vector3 deskPile{2.8f, 0, 2};
        Color billColor = Color::FromHex(0x6BBF59);
        Vector3 billSize{0.5f, 0.06f, 0.26f};
        Vector3 pileTrigger{1.6f, 1, 1.4f};
        float giveDelay = 0.03f;
        float spawnDelay = 0.02f;
        void Read(const engine::DataReader& r);
    };
    struct Hud {
        Color balancePanel = Color::FromHex(0x1A1F33, 0xBF / 255.0f);
        Color earnedText = Color::FromHex(0xFFD166);
        Color messagePanel = Color::FromHex(0x1F1F2E, 0xD9 / 255.0f);
        float messageDuration = 1.6f;
        float earnedWait = 1.2f;
        float earnedScaleDuration = 0.2f;
        void Read(const engine::DataReader& r);
    };

    struct Guests {
        Vector3 spawner{0, 0, -17};
        Vector3 spawnerTrigger{8, 2, 1};
        Vector3 exit{0, 0, -19.5f};
        float uniqueGuestSpawnTime = 90;
        Vector3 queueStart{0, 0, 0.8f};
        Vector3 queueDelta{0, 0, -1.2f};
        int maxInQueue = 5;
        Color queueMark = Color::FromHex(0xFFFFFF, 0.55f);
        float queueMarkSize = 0.8f;
        Vector3 deskTrigger{1.2f, 2, 0.8f};
        Vector3 checkInZone{0, 0, 3.4f};
        float checkInZoneSize = 2.2f;
        float checkInTime = 1.0f;
        Color highlight = Color::FromHex(0xFFD166);
        Color zoneFrame = Color::FromHex(0xFFFFFF);
        float requestInterval = 5;
        float requestChance = 0.5f;
        GuestLooks looks;
        void Read(const engine::DataReader& r);
    };
    // The storeys above the ground, 4 m apart: each is a slab over the ground floor's footprint with a
    // hole over the stairs that lead up to it, walls with windows, and everything above the worker's storey
    // cut away. The stairs climb from `stairsBottom` (on the storey below) along -z to `stairsTop`.
    struct Storey {
        std::string id;
        float height = 4;
        Vector3 stairsBottom{10.7f, 0, 12.5f};
        Vector3 stairsTop{10.7f, 4, 5.5f};
        Color floorColor = Color::FromHex(0xB56576);
        // A roof has a low parapet all round instead of walls.
        bool roof = false;
        std::vector<Piece> decor;
        void Read(const engine::DataReader& r);
    };
    struct Building {
        float storeyHeight = 4;
        float slabThickness = 0.3f;
        float cutAbove = 3.5f;
        float stairsWidth = 2.2f;
        // Level ground kept clear at the foot and at the top of the stairs.
        float stairsMargin = 0.8f;
        float wallHeight = 3;
        // The wall towards the camera is low, so the storey can be seen into.
        float frontWallHeight = 1;
        float wallThickness = 0.3f;
        Color wallColor = Color::FromHex(0xF0E8D9);
        Vector3 streetCenter{0, 0, -19};
        Vector3 streetSize{40, 0.5f, 8};
        Color streetColor = Color::FromHex(0x9A8C98);
        int stairsSteps = 20;
        Color stairsColor = Color::FromHex(0xC9ADA7);
        float windowWidth = 1.6f;
        float windowSpacing = 4;
        Color windowColor = Color::FromHex(0x9AD1F5);
        float partitionHeight = 1.1f;
        Color partitionColor = Color::FromHex(0xF2E9E4);
        Color doorFrame = Color::FromHex(0x6D4C41);
        Color doorLeaf = Color::FromHex(0xA1887F);
        float doorWidth = 1.0f;
        float doorHeight = 2.2f;
        float doorSwing = 0.4f;
        float closeDoorDelay = 0.5f;
        std::vector<Piece> dumbbell;
        std::vector<Piece> barbell;
        // Where a barbell station's bar rests, from its guests' spot.
        Vector3 barbellStand{0, 0.9f, 0.5f};
        std::vector<Storey> storeys;
        std::vector<Piece> groundDecor;
        std::vector<Furniture> furniture;
        void Read(const engine::DataReader& r);
    };

    // One stop of the elevator: its entrance place and the storey it serves (a `Floor` place of the data,
    // or the ground or second floor, which stand from the start).
    struct ElevatorStop {
        std::string id;
        float price = 300;
        std::string requiredPlace;
        std::string floor;
        float height = 0;
        void Read(const engine::DataReader& r);
    };
    // The elevator shaft on every storey: the car at `car`, its doors facing -x, the worker walking out
    // to `out`, and the entrance's zone and buy zone in front.
    struct Elevator {
        float price = 60;
        float rentalTime = 90;
        int maxItems = 4;
        Vector3 car{11, 0, 0};
        Vector3 carSize{2, 2.6f, 2.6f};
        Vector3 out{8.6f, 0, 0};
        Vector3 zone{8.6f, 0, 0};
        Vector3 buyZone{8.6f, 0, 2.6f};
        float zoneSize = 1.6f;
        float doorsOpenDelay = 0.3f;
        float doorSlide = 0.4f;
        float leaveDuration = 0.6f;
        Color shaftColor = Color::FromHex(0x6C757D);
        Color doorColor = Color::FromHex(0xCED4DA);
        Color panel = Color::FromHex(0x1F1F2E, 0.92f);
        Color button = Color::FromHex(0x2A9D8F);
        std::vector<ElevatorStop> stops;
        void Read(const engine::DataReader& r);
    };

    Loading loading;
    Environment environment;
    GroundFloor groundFloor;
    Worker worker;
    BuyZones buyZones;
    std::vector<PlaceEntry> places;
    std::optional<Kitchen> kitchen;
    Money money;
    Hud hud;
    Guests guests;
    Building building;
    std::optional<Elevator> elevator;

    // The furniture of `kind`, or null.
    const Furniture* FindFurniture(const std::string& kind) const;

    // Replaces every value by the file's (or its default); false after any logged error.
    bool LoadFile(const std::string& path);
    // Same, from text; `source` names it in log lines.
    bool LoadText(const std::string& text, const std::string& source);
    void Read(const engine::DataReader& r);
};

}  // namespace hotel
