#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindow.h"

namespace OrvexCore::Game::Views::UI {

// A modal cover over everything else, faded in and out on real time; its canvas group is on its root.
class OverlayScreen : public UIWindow {
public:
    engine::CanvasGroup* group();
    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;

protected:
    void Init() override;

private:
    engine::Handle<engine::CanvasGroup> group_;
};

// A cover before a mid-level interstitial, with content that can be switched on and off ("Content").
class InterstitialOverlayScreen : public OverlayScreen {
public:
    engine::Handle<engine::GameObject> _content;
    void ShowContent(bool value) {
        if (_content) _content->SetActive(value);
    }
    void ReadTemplate(const UITemplateParts& parts) override {
        OverlayScreen::ReadTemplate(parts);
        _content = parts.Find("Content");
    }
};

// A cover with a label ("Label") and no end of its own.
class InfiniteOverlayScreen : public OverlayScreen {
public:
    engine::Handle<engine::Text> _txtLabel;
    void SetLabel(const std::string& value) {
        if (_txtLabel) _txtLabel->SetText(value);
    }
    void ReadTemplate(const UITemplateParts& parts) override {
        OverlayScreen::ReadTemplate(parts);
        _txtLabel = parts.Find<engine::Text>("Label");
    }
};

}  // namespace OrvexCore::Game::Views::UI
