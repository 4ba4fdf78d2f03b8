#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/IButtonUiClickSfxPlayer.h"
#include "framework/ui/UIWindow.h"

namespace OrvexCore::Game::Levels {
class LevelManager;
}

namespace OrvexCore::Game::Views::UI {

// The in-play menu: shows itself when the game state becomes "Play", hides on "End"; its restart button
// ("Restart") restarts the running level. The root's canvas group fades.
class GameplayMenuWindow : public UIWindow {
public:
    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<engine::Button> _btnRestart;
    API::IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;
    Levels::LevelManager* levelManager = nullptr;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;
    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void InjectMembers(engine::Injector& injector) override;
    void Init() override;
    void Start() override;

private:
    void Restart();
};

}  // namespace OrvexCore::Game::Views::UI
