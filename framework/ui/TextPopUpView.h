/*
 * Shows a string or a progress pair in the text part of a pop-up; ReadTemplate has to find that
 * part first, otherwise setting a text does nothing.
 */
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "framework/ui/PopUpView.h"

namespace OrvexCore::Game::Views::UI {

// A pop-up number or text ("Text").
class TextPopUpView : public PopUpView {
public:
    engine::Handle<engine::Text> _text;

    void SetText(const std::string& value) {
        if (_text) _text->SetText(value);
    }
    // Values 3 and 10 give "3/10"; the value is not limited to the maximum.
    void SetText(int value, int max) { SetText(std::to_string(value) + "/" + std::to_string(max)); }
    void ReadTemplate(const UITemplateParts& parts) override {
        PopUpView::ReadTemplate(parts);
        _text = parts.Find<engine::Text>("Text");
    }
};

}  // namespace OrvexCore::Game::Views::UI
