/*
 * Shows the difference between the next and current value as text.
 */
#include "framework/balance/ValueChangeAmountElementUpv.h"

#include <cstdio>

#include "engine/scene/GameObject.h"

namespace OrvexCore::Game::Views::UI {

void ValueChangeAmountElementUpv::Validate(bool) {
    if (!_text) return;
    const double delta = _view->model->nextValueDelta();
    char number[32];
    std::snprintf(number, sizeof number, "%g", delta);
    // With an empty prefix, 2.5 becomes "+2.5"; a negative number already carries its minus sign.
    _text->SetText(_prefix + (delta > 0.0 && _setPlusSignIfPositive ? "+" : "") + number);
    _text->gameObject().SetActive(delta != 0.0);
}

}  // namespace OrvexCore::Game::Views::UI
