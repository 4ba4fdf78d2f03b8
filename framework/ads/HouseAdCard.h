#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/UITemplateParts.h"

namespace OrvexCore::Game::Ads {

// A full-screen house ad: a countdown in real time ("Countdown", with an optional radial "Timer") and a
// close button ("Close") that is shown from the start or only once the countdown is over.
class HouseAdCard : public engine::Behaviour {
public:
    engine::Handle<engine::Text> _txtCountdown;
    engine::Handle<engine::Text> _txtDone;
    engine::Handle<engine::Image> _imgTimer;
    engine::Handle<engine::Button> _btnClose;
    std::string _countdownFormat = "{0}";
    std::string _doneText;

    OrvexSignals::TheSignal<> onCountdownEnd;
    OrvexSignals::TheSignal<> onCloseClick;

    void ReadTemplate(const Views::UI::UITemplateParts& parts);
    void Begin(float seconds, bool closeOnlyAfterCountdown);
    float secondsLeft() const { return _left; }
    bool counting() const { return _counting; }
    bool closable() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowLeft();

    float _seconds = 0.0f;
    float _left = 0.0f;
    bool _counting = false;
    bool _closeOnlyAfterCountdown = true;
};

}  // namespace OrvexCore::Game::Ads
