#pragma once

#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/TransitionOverlay.h"

namespace OrvexCore::Game::Views::UI {

// Blacks the screen out by fading a canvas group (on its root) in and out.
class SimpleBlackoutTO : public TransitionOverlay {
public:
    engine::Handle<engine::CanvasGroup> _overlay;
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    float showDelay = 0.1f;
    float hideDelay = 0.1f;
    engine::Ease showEase = engine::Ease::OutQuad;
    engine::Ease hideEase = engine::Ease::OutQuad;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void ReadTemplate(const UITemplateParts& parts) override;
};

}  // namespace OrvexCore::Game::Views::UI
