#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace OrvexCore::Game::Views::UI {

// A screen rectangle that spawned pop-ups are placed under.
class PopUpContainer : public engine::Component {
public:
    engine::RectTransform* rectTransform() const {
        return dynamic_cast<engine::RectTransform*>(&transform());
    }
};

// For pop-ups that follow world positions.
class PopUpContainerForWorld : public PopUpContainer {};

// For plain interface pop-ups.
class PopUpContainerForUI : public PopUpContainer {};

}  // namespace OrvexCore::Game::Views::UI
