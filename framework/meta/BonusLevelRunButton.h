#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/controllers/CoreView.h"

namespace OrvexCore::Game::Views::UI {

// The pulsing button that offers a declined bonus level again for the rest of its story level.
class BonusLevelRunButton : public CoreView {
public:
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _icon;
};

}  // namespace OrvexCore::Game::Views::UI
