#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// The unit of the property's value; hidden when the value has none.
class ValueMeasuringUnitElementUpv : public UpgradePropertyViewElement {
public:
    std::string _prefix;
    engine::Handle<engine::Text> _text;

    void Validate(bool) override {
        if (!_text) return;
        const auto unit = _view->model->valueMeasuringUnit();
        _text->gameObject().SetActive(unit.has_value());
        if (unit) _text->SetText(_prefix + *unit);
    }
};

}  // namespace OrvexCore::Game::Views::UI
