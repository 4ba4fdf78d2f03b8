#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// A word for what the next level does to the value. As designers set it up, a rising value reads with
// `_labelNegative` and a falling one with `_labelPositive` (a cost or a wait that grows is bad news).
class ValueChangeLabelElementUpv : public UpgradePropertyViewElement {
public:
    std::string _labelNegative;
    std::string _labelPositive;
    std::string _labelNoChange;
    engine::Handle<engine::Text> _text;

    void Validate(bool) override {
        if (!_text) return;
        const double delta = _view->model->nextValueDelta();
        _text->SetText(delta == 0.0 ? _labelNoChange : delta > 0.0 ? _labelNegative : _labelPositive);
    }
};

}  // namespace OrvexCore::Game::Views::UI
