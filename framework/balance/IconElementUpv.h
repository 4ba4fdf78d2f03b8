/*
 * Passes the config's icon identifier to an image on each Validate, so a model with another icon
 * shows after the next one.
 */
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// The property's icon.
class IconElementUpv : public UpgradePropertyViewElement {
public:
    engine::Handle<engine::Image> _image;

    void Validate(bool) override {
        if (_image) _image->SetSprite(_view->model->dataConfig().icon);
    }
};

}  // namespace OrvexCore::Game::Views::UI
