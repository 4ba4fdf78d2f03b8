/*
 * Copies the description from the model's data config into a text on each Validate, and does
 * nothing when no text is set.
 */
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// The property's description.
class DescriptionElementUpv : public UpgradePropertyViewElement {
public:
    engine::Handle<engine::Text> _text;

    void Validate(bool) override {
        if (_text) _text->SetText(_view->model->dataConfig().description);
    }
};

}  // namespace OrvexCore::Game::Views::UI
