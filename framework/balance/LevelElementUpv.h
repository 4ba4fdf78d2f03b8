/*
 * Shows the prefix and the model's current level as one text; the level is read again on each
 * Validate, so no copy can go stale.
 */
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// The property's level after a prefix.
class LevelElementUpv : public UpgradePropertyViewElement {
public:
    std::string _prefix;
    engine::Handle<engine::Text> _text;

    void Validate(bool) override {
        if (_text) _text->SetText(_prefix + std::to_string(_view->model->level()));
    }
};

}  // namespace OrvexCore::Game::Views::UI
