#pragma once

#include <vector>

#include "game/guests/GuestLooks.h"

namespace engine {
class Engine;
class Template;
}  // namespace engine

namespace hotel {

// Registers the guests' templates: one per arriving look (ordinary ones, and unique ones that are VIPs
// dropping bills), each drawn as a figure in its clothes and accessory, with its patience ring and
// angry face over the head, and the looks it changes into at sun beds and gym places.
class GuestTemplates {
public:
    struct Registered {
        std::vector<const engine::Template*> ordinary;
        std::vector<const engine::Template*> unique;
    };

    static Registered Register(engine::Engine& engine, const GuestLooks& looks,
                               const engine::Template* billTemplate);
};

}  // namespace hotel
