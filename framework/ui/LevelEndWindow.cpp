/*
 * Turns a tap on the full-screen button into onClick once the show sequence has completed.
 */
#include "framework/ui/LevelEndWindow.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Views::UI {

void LevelEndWindow::ReadTemplate(const UITemplateParts& parts) {
    GlassUIWindow::ReadTemplate(parts);
    _tap = parts.Find<engine::Button>("Tap");
}

void LevelEndWindow::Init() {
    GlassUIWindow::Init();
    showCompleteSignal().On([this](IUIWindow* window) {
        if (window == this) fullyVisible_ = true;
    });
    if (_tap)
        _tap->onClick.Add([this] {
            // fullyVisible_ stays true during a hide, so shown_ is what blocks taps while the
            // window fades out.
            if (allowTap && fullyVisible_ && shown_) onClick.Dispatch();
        });
}

void LevelEndWindow::ShowContent(engine::Sequence&) {}

void LevelEndWindow::OnDestroy() {
    // Sequence callbacks capture this, so they are stopped before the base class tears the window
    // down.
    KillTweens();
    GlassUIWindow::OnDestroy();
}

}  // namespace OrvexCore::Game::Views::UI
