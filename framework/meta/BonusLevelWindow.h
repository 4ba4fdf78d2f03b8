#pragma once

#include "engine/scene/Handle.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/RVOfferPanel.h"
#include "framework/ui/UIDialogWindow.h"

namespace OrvexCore::Game::Views::UI {

// The offer of a bonus level: play it (for a video, or free), or decline.
class BonusLevelWindow : public UIDialogWindow {
public:
    OrvexSignals::TheSignal<> onRvClick, onPlayClick, onCancelClick;

protected:
    BonusLevelWindow() = default;
    void Init() override {
        UIDialogWindow::Init();
        onCloseClick.On([this] { onCancelClick.Dispatch(); });
    }
};

// The offer panel inside the dialog ("Dialog/Offer"): a video button with `playThroughRV`, a continue
// button that plays the level for free otherwise; the close button goes when a video is required.
class BasicBonusLevelWindow : public BonusLevelWindow {
public:
    engine::Handle<RVOfferPanel> _rvOfferPanel;
    bool playThroughRV = true;

    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel.get(); }

    void ReadTemplate(const UITemplateParts& parts) override {
        BonusLevelWindow::ReadTemplate(parts);
        _rvOfferPanel = parts.Find<RVOfferPanel>("Dialog/Offer");
    }

protected:
    void Init() override {
        BonusLevelWindow::Init();
        if (!_rvOfferPanel) return;
        _rvOfferPanel->Init(true);
        _rvOfferPanel->onRvClick.On([this] { onRvClick.Dispatch(); });
        _rvOfferPanel->onContinueClick.On([this] { onPlayClick.Dispatch(); });
        _rvOfferPanel->onNoThanksClick.On([this] { onCancelClick.Dispatch(); });
    }
    void ShowContent(engine::Sequence& sequence) override {
        // Set by the controller after the window is made, so read when it shows.
        if (_btnClose) _btnClose->gameObject().SetActive(!playThroughRV);
        sequence.AppendCallback([this] {
            if (!_rvOfferPanel) return;
            if (playThroughRV)
                _rvOfferPanel->AppearOfferAnimation(nullptr);
            else
                _rvOfferPanel->AppearContinueAnimation(nullptr);
        });
    }
};

}  // namespace OrvexCore::Game::Views::UI
