#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/GlassUIWindow.h"
#include "framework/ui/RVOfferPanel.h"

namespace OrvexCore::Game::Views::UI {

// The revive offer: a countdown ("Content/Timer" label, "Content/Countdown" radial image) beside a
// rewarded-video offer ("Content/Offer").
class ReviveWindow : public GlassUIWindow {
public:
    engine::Handle<engine::Text> _txtTimer;
    engine::Handle<engine::Image> _imgCountdown;
    engine::Handle<RVOfferPanel> _rvOfferPanel;

    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel.get(); }
    void SetTimer(float seconds);
    void SetCountdown(float value);
    const std::string& timerText() const;

    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void Init() override;
    void ShowContent(engine::Sequence& sequence) override;
};

}  // namespace OrvexCore::Game::Views::UI
