/*
 * Joins the configured caption and the element's suffix into its text on each Validate; the suffix
 * is added as it stands, without a space.
 */
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// The property's caption, with a suffix.
class CaptionElementUpv : public UpgradePropertyViewElement {
public:
    engine::Handle<engine::Text> _text;
    std::string _suffix;

    void Validate(bool) override {
        if (_text) _text->SetText(_view->model->dataConfig().caption + _suffix);
    }
};

}  // namespace OrvexCore::Game::Views::UI
