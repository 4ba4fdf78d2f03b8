#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/ConsistentScaleAppearanceAnimation.h"
#include "framework/ui/UIWindow.h"

namespace OrvexCore::Game::Views::UI {

// A full-screen panel that fades in, its content popping in after; parts: a canvas group on the root
// and, optionally, a ConsistentScaleAppearanceAnimation on "Content".
class GlassUIWindow : public UIWindow {
public:
    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<ConsistentScaleAppearanceAnimation> _consistentScaleAppearanceAnimation;
    bool _doReverseAtHide = false;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;
    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void Init() override;
    virtual void PlayShowSFX() {}
    virtual void ShowContent(engine::Sequence& sequence) = 0;
};

}  // namespace OrvexCore::Game::Views::UI
