#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "framework/ui/CoreUIView.h"
#include "framework/ui/IButtonUiClickSfxPlayer.h"

namespace OrvexCore::Game::Views::UI {

class UIWindowFactory;

// The settings button: opens the window registered as "UserSettings" and shows it once it exists.
class ButtonRunUserSettings : public CoreUIView {
public:
    engine::Handle<engine::Button> button;
    UIWindowFactory* windowFactory = nullptr;
    API::IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

    void Construct() override;
    void Click();

protected:
    void InjectMembers(engine::Injector& injector) override;
};

}  // namespace OrvexCore::Game::Views::UI
