#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class DataReader;
}

namespace hotel {

// One look of a guest: clothes and one accessory ("Hat", "Cap", "Bag", "Crown", "Glasses", "Towel",
// "Headband", or none).
struct GuestLook {
    using Color = engine::Color;
    std::string name;
    Color body = Color::FromHex(0xE76F51);
    Color skin = Color::FromHex(0xFACCA8);
    Color legs = Color::FromHex(0x264653);
    std::string accessory;
    Color accessoryColor = Color::FromHex(0xFFFFFF);
    void Read(const engine::DataReader& r);
};

// Everything the guest templates are made of: sizes, speed, the patience ring and angry face over the
// head, the looks of arriving guests (ordinary and unique, that is VIP), the looks taken at sun beds and
// gym places, and the VIP's bill drops.
struct GuestLooks {
    using Color = engine::Color;
    float speed = 3.2f;
    float height = 1.65f;
    float radius = 0.3f;
    float ringHeight = 2.3f;
    float ringSize = 0.9f;
    Color ringBack = Color::FromHex(0x1A1F33, 0.6f);
    Color ringFull = Color::FromHex(0x6BCB77);
    Color ringEmpty = Color::FromHex(0xE63946);
    float angryHeight = 2.1f;
    Color angryFace = Color::FromHex(0xE63946);
    Color angryBrows = Color::FromHex(0x2B2D42);
    float vipDropDelay = 0.6f;
    float vipDropDuration = 0.35f;
    float vipDropSpread = 0.6f;
    std::vector<GuestLook> ordinary;
    std::vector<GuestLook> unique;
    GuestLook sunbed;
    GuestLook gym;
    Color dumbbell = Color::FromHex(0x3D405B);
    void Read(const engine::DataReader& r);
};

}  // namespace hotel
