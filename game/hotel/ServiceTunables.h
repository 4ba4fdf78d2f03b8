#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class DataReader;
}

namespace hotel {

// The hotel's service data (assets/Hotel/Service.json), read once: the item kinds and their look, which
// places hand them out, what each kind of place asks for, the request zones, hints and markers, and the
// staff for hire. Built-in defaults stand in for a missing or broken file, with one logged error each.
struct ServiceTunables {
    using Color = engine::Color;
    using Vector3 = engine::Vector3;

    // A carriable kind: its id (an ItemsId value), the place that makes it, its icon sprite and its look.
    struct ItemKind {
        std::string id;
        std::string maker;
        std::string icon;
        Color color = Color::white();
        Vector3 size{0.5f, 0.15f, 0.4f};
        void Read(const engine::DataReader& r);
    };
    // A supply place that makes its items over time instead of handing them out without limit.
    struct Maker {
        std::string place;
        std::string productionTime;
        std::string capacity;
        // Where finished items stand, from the place.
        Vector3 counter{0, 1.35f, -0.7f};
        void Read(const engine::DataReader& r);
    };
    // One wish a kind of place may raise: the item, the upgrade paying for it, the place that must be bought.
    struct Wish {
        std::string item;
        std::string reward;
        std::string requiredPlace;
        void Read(const engine::DataReader& r);
    };
    struct Supplies {
        float zoneSize = 2.2f;
        // The pick-up time per item is this upgrade's value.
        std::string pickUpTime = "DefaultPickUpTime";
        // Where the worker stands to take items, from the place (used when the place has no zone of its own).
        Vector3 giveOffset{2.4f, 0, 0};
        float shakeDuration = 0.06f;
        float shakeHeight = 0.08f;
        int shakeCount = 2;
        std::vector<Maker> makers;
        void Read(const engine::DataReader& r);
    };
    struct Requests {
        float zoneSize = 1.8f;
        float interactTime = 0.3f;
        float delayBeforeComplete = 0.5f;
        std::string cleaningItem = "CleaningToolItem";
        std::string cleaningTime = "CleaningTime";
        // Leisure places' request spot and reward pile, from the place.
        Vector3 leisureOffset{0, 0, -1.6f};
        // Rooms' reward pile, from the request point.
        Vector3 pileOffset{1.0f, 0, 0};
        float bubbleHeight = 2.7f;
        float bubbleSize = 0.9f;
        Color bubbleColor = Color::FromHex(0xFFFFFF, 0.92f);
        Color ringColor = Color::FromHex(0xEF476F);
        Color cleaningMarker = Color::FromHex(0xFFD166);
        float rewardLabelTime = 1.2f;
        Color rewardLabel = Color::FromHex(0x6BBF59);
        std::vector<Wish> rooms;
        std::vector<Wish> gym;
        std::vector<Wish> sunbeds;
        void Read(const engine::DataReader& r);
    };
    struct Hints {
        Vector3 anchor{0.04f, 0.86f, 0};
        float size = 130;
        float spacing = 150;
        Color panel = Color::FromHex(0x1A1F33, 0.75f);
        Color ring = Color::FromHex(0xEF476F);
        void Read(const engine::DataReader& r);
    };
    // A helper for hire: where it idles, where its hire zone lies, its price and employment, its look.
    struct Staff {
        float price = 350;
        float duration = 120;
        Vector3 post;
        Vector3 hireZone;
        float hireZoneSize = 2.0f;
        float hireTime = 1.0f;
        float speed = 3.5f;
        Color shirt = Color::FromHex(0xE76F51);
        Color trousers = Color::FromHex(0x3D405B);
        Color skin = Color::FromHex(0xF1C27D);
        Color idleShirt = Color::FromHex(0x9E9E9E);
        float startMoveDelay = 0.6f;
        void Read(const engine::DataReader& r);
    };
    struct Receptionist : Staff {
        Vector3 workAt{0, 0, 4.4f};
        float checkInDelay = 2;
        float startCheckInDelay = 1;
        void Read(const engine::DataReader& r);
    };
    struct Cleaners : Staff {
        std::vector<Vector3> posts;
        std::vector<Vector3> hireZones;
        // The storey place each post stands on; empty for a storey that is always there.
        std::vector<std::string> storeys;
        void Read(const engine::DataReader& r);
    };
    struct Popup {
        Color panel = Color::FromHex(0x1F1F2E, 0.92f);
        Color button = Color::FromHex(0x6BBF59);
        Color text = Color::white();
        void Read(const engine::DataReader& r);
    };

    std::vector<ItemKind> items;
    Supplies supplies;
    Requests requests;
    Hints hints;
    Receptionist receptionist;
    Cleaners cleaners;
    Popup popup;

    // The kind `id`, or null.
    const ItemKind* FindItem(const std::string& id) const;
    // The maker entry of place `id`, or null.
    const Maker* FindMaker(const std::string& place) const;

    // Replaces every value by the file's (or its default); false after any logged error.
    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text, const std::string& source);
    void Read(const engine::DataReader& r);
};

}  // namespace hotel
