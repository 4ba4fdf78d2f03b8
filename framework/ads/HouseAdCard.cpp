/*
 * Drives the countdown of a house ad and decides when it can be closed. Begin sets the state,
 * Update counts down and redraws through ShowLeft, and the end reveals the close button before
 * onCountdownEnd is sent.
 */
#include "framework/ads/HouseAdCard.h"

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace OrvexCore::Game::Ads {

void HouseAdCard::ReadTemplate(const Views::UI::UITemplateParts& parts) {
    _txtCountdown = parts.Find<engine::Text>("Card/Countdown");
    _txtDone = parts.Find<engine::Text>("Card/Done");
    _imgTimer = parts.Find<engine::Image>("Card/Timer");
    _btnClose = parts.Find<engine::Button>("Card/Close");
    _countdownFormat = parts.Field("_countdownFormat", _countdownFormat);
    _doneText = parts.Field("_doneText", _doneText);
}

void HouseAdCard::Awake() {
    if (_btnClose)
        _btnClose->onClick.Add([this] {
            if (closable()) onCloseClick.Dispatch();
        });
}

void HouseAdCard::Begin(float seconds, bool closeOnlyAfterCountdown) {
    // A negative length becomes zero, so the next Update ends the countdown.
    _seconds = seconds > 0.0f ? seconds : 0.0f;
    _left = _seconds;
    _counting = true;
    _closeOnlyAfterCountdown = closeOnlyAfterCountdown;
    if (_btnClose) _btnClose->gameObject().SetActive(!closeOnlyAfterCountdown);
    if (_txtDone) _txtDone->gameObject().SetActive(false);
    ShowLeft();
}

bool HouseAdCard::closable() const {
    return !_closeOnlyAfterCountdown || !_counting;
}

void HouseAdCard::ShowLeft() {
    if (_txtCountdown) {
        std::string text = _countdownFormat;
        // Rounded up, so 4.2 seconds left shows 5 and 0 appears only at the end.
        const std::string seconds = std::to_string(static_cast<int>(std::ceil(_left)));
        // Only the first placeholder is replaced; a format without one gets the number appended.
        const auto at = text.find("{0}");
        if (at != std::string::npos)
            text.replace(at, 3, seconds);
        else
            text += seconds;
        _txtCountdown->SetText(text);
    }
    // With 3 of 5 seconds left the fill is 0.6; a zero length would divide by zero, so it gives an
    // empty fill.
    if (_imgTimer) _imgTimer->SetFillAmount(_seconds > 0.0f ? _left / _seconds : 0.0f);
}

void HouseAdCard::Update() {
    if (!_counting) return;
    // The game stands still while an ad is open, so the card keeps real time.
    _left -= engine().time().unscaledDeltaTime();
    if (_left > 0.0f) return ShowLeft();
    // The last frame usually overshoots below zero; clamping keeps the final text and fill at 0.
    _left = 0.0f;
    // Cleared before the signal goes out, so closable() is already true for its listeners.
    _counting = false;
    ShowLeft();
    if (_txtCountdown) _txtCountdown->gameObject().SetActive(false);
    if (_txtDone) {
        if (!_doneText.empty()) _txtDone->SetText(_doneText);
        _txtDone->gameObject().SetActive(true);
    }
    if (_btnClose) _btnClose->gameObject().SetActive(true);
    onCountdownEnd.Dispatch();
}

}  // namespace OrvexCore::Game::Ads
