/*
 * Writes the model's current value into a text field on each validation.
 */
#pragma once

#include <cstdio>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// The property's current value after a prefix.
class ValueElementUpv : public UpgradePropertyViewElement {
public:
    std::string _prefix;
    engine::Handle<engine::Text> _text;

    void Validate(bool) override {
        if (!_text) return;
        char number[32];
        // %g keeps up to six significant digits and drops trailing zeros, so 2.50 reads "2.5".
        std::snprintf(number, sizeof number, "%g", _view->model->value());
        _text->SetText(_prefix + number);
    }
};

}  // namespace OrvexCore::Game::Views::UI
