#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/OverlayScreen.h"

namespace OrvexCore::Game::Views::UI {

// A cover that shows how far something has come, 0..1.
class ProgressOverlayScreen : public OverlayScreen {
public:
    virtual void SetProgress(float value) = 0;
};

// Progress as a radial disc ("Disc").
class DiscTimerOverlayScreen : public ProgressOverlayScreen {
public:
    engine::Handle<engine::Image> _disc;
    void SetProgress(float value) override {
        if (_disc) _disc->SetFillAmount(value);
    }
    void ReadTemplate(const UITemplateParts& parts) override {
        ProgressOverlayScreen::ReadTemplate(parts);
        _disc = parts.Find<engine::Image>("Disc");
    }
};

// The disc with the percentage beside it ("Percent").
class DiscTextTimerOverlayScreen : public DiscTimerOverlayScreen {
public:
    engine::Handle<engine::Text> _txtPercent;
    void SetProgress(float value) override;
    void ReadTemplate(const UITemplateParts& parts) override {
        DiscTimerOverlayScreen::ReadTemplate(parts);
        _txtPercent = parts.Find<engine::Text>("Percent");
    }
};

// Progress with a label that callers set.
class LabelProgressOverlayScreen : public ProgressOverlayScreen {
public:
    virtual void SetLabel(const std::string& value) = 0;
};

// The disc ("Disc") with a label ("Label").
class DiscLabelTimerOverlayScreen : public LabelProgressOverlayScreen {
public:
    engine::Handle<engine::Image> _disc;
    engine::Handle<engine::Text> _txtLabel;
    void SetProgress(float value) override {
        if (_disc) _disc->SetFillAmount(value);
    }
    void SetLabel(const std::string& value) override {
        if (_txtLabel) _txtLabel->SetText(value);
    }
    void ReadTemplate(const UITemplateParts& parts) override {
        LabelProgressOverlayScreen::ReadTemplate(parts);
        _disc = parts.Find<engine::Image>("Disc");
        _txtLabel = parts.Find<engine::Text>("Label");
    }
};

}  // namespace OrvexCore::Game::Views::UI
