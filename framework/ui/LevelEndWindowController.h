#pragma once

#include <string>

#include "framework/controllers/ControllerInternal.h"
#include "framework/levels/OCLevelFacade.h"

namespace OrvexCore::Game::Views::UI {

class UIWindowFactory;

// Opens the win window after a win and the fail window after a fail, and connects their tap to the next
// level or a restart.
class LevelEndWindowController : public Controllers::ControllerInternal<Levels::OCLevelFacade> {
public:
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    UIWindowFactory* factory = nullptr;
    float winWindowShowDelay = 0.1f;
    float failWindowShowDelay = 0.1f;
    std::string winWindowId = "LevelWin";
    std::string failWindowId = "LevelFail";
};

}  // namespace OrvexCore::Game::Views::UI
