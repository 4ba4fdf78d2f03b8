/*
 * Adds an image to a pop-up and lets the owner change its sprite and size, doing nothing where the
 * image or rectangle is missing.
 */
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "framework/ui/PopUpView.h"

namespace OrvexCore::Game::Views::UI {

// A pop-up picture ("Image").
class ImagePopUpView : public PopUpView {
public:
    engine::Handle<engine::Image> _image;

    void SetSprite(const std::string& sprite) {
        if (_image) _image->SetSprite(sprite);
    }
    void SetSize(float width, float height) {
        // Resizes the view's own rectangle and not the image; rectTransform() is null when the
        // object has another kind of transform.
        if (auto* rect = rectTransform()) rect->SetSizeDelta({width, height});
    }
    void ReadTemplate(const UITemplateParts& parts) override {
        PopUpView::ReadTemplate(parts);
        _image = parts.Find<engine::Image>("Image");
    }
};

}  // namespace OrvexCore::Game::Views::UI
