#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// Tints a text while the property is locked, and gives it back its own colour otherwise.
class LockedTextColorSwitchElementUpv : public UpgradePropertyViewElement {
public:
    engine::Handle<engine::Text> _text;
    engine::Color _lockedColor = engine::Color(0.5f, 0.5f, 0.5f);

    void InitInternal() override {
        if (_text) _originalColor = _text->color();
    }
    void Validate(bool) override {
        if (_text) _text->SetColor(_view->model->locked() ? _lockedColor : _originalColor);
    }

private:
    engine::Color _originalColor = engine::Color::white();
};

}  // namespace OrvexCore::Game::Views::UI
