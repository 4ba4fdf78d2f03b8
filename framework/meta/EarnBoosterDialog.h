#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RVOfferPanel.h"
#include "framework/ui/UIDialogWindow.h"

namespace OrvexCore::Game::Views::UI {

// Offers more of a booster for a rewarded video: its icon ("Dialog/Icon"), description
// ("Dialog/Description"), the amount a video gives ("Dialog/Amount") and the offer ("Dialog/Offer").
class EarnBoosterDialog : public UIDialogWindow {
public:
    engine::Handle<engine::Image> _imgIcon;
    engine::Handle<engine::Text> _txtDescription;
    engine::Handle<engine::Text> _txtAmount;
    engine::Handle<RVOfferPanel> _rvOfferPanel;

    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel.get(); }

    void ReadTemplate(const UITemplateParts& parts) override {
        UIDialogWindow::ReadTemplate(parts);
        _imgIcon = parts.Find<engine::Image>("Dialog/Icon");
        _txtDescription = parts.Find<engine::Text>("Dialog/Description");
        _txtAmount = parts.Find<engine::Text>("Dialog/Amount");
        _rvOfferPanel = parts.Find<RVOfferPanel>("Dialog/Offer");
    }

protected:
    void ShowContent(engine::Sequence& sequence) override {
        sequence.AppendCallback([this] {
            if (!_rvOfferPanel) return;
            // The decline button of this offer comes at once.
            _rvOfferPanel->_delayForNoThanksButtonAppear = 0.0f;
            _rvOfferPanel->_disableNoThanksDelayAfterLevel = 0;
            _rvOfferPanel->AppearOfferAnimation(nullptr);
        });
    }
};

}  // namespace OrvexCore::Game::Views::UI
