#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/controllers/CoreView.h"
#include "framework/ui/UITemplateParts.h"

namespace OrvexCore::Game::Views::UI {

// Base of the framework's screen views: a view on a UI rectangle that shows by activating its object.
// A view built from a UI template takes its parts and designer values in ReadTemplate.
class CoreUIView : public CoreView {
public:
    engine::RectTransform* rectTransform() const {
        return dynamic_cast<engine::RectTransform*>(&transform());
    }
    virtual void Show() { gameObject().SetActive(true); }
    virtual void Hide() { gameObject().SetActive(false); }

    virtual void ReadTemplate(const UITemplateParts&) {}
};

}  // namespace OrvexCore::Game::Views::UI
