#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/ui/UITemplateParts.h"

namespace OrvexCore::Game::Ads {

// The strip a house banner shows at the edge of the screen.
class HouseAdBanner : public engine::Behaviour {
public:
    void ReadTemplate(const Views::UI::UITemplateParts&) {}
};

}  // namespace OrvexCore::Game::Ads
