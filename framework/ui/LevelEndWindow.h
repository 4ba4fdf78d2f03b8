#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/GlassUIWindow.h"

namespace OrvexCore::Game::Views::UI {

// The end-of-level screen: a tap anywhere ("Tap", a full-screen button), once the window is fully
// visible and tapping is allowed, dispatches onClick.
class LevelEndWindow : public GlassUIWindow {
public:
    OrvexSignals::TheSignal<> onClick;
    engine::Handle<engine::Button> _tap;
    bool allowTap = true;

    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void Init() override;
    void ShowContent(engine::Sequence& sequence) override;
    void OnDestroy() override;

    bool fullyVisible_ = false;
};

// The win screen with its tap-to-continue element.
class LevelWinWindow : public LevelEndWindow {};

}  // namespace OrvexCore::Game::Views::UI
