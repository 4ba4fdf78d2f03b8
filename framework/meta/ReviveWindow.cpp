/*
 * Binds the revive window's parts by template path and writes the countdown into them. The setters
 * skip a part that is not bound, and the caller drives them; nothing here keeps time.
 */
#include "framework/meta/ReviveWindow.h"

#include <cstdio>

#include "engine/tween/Sequence.h"

namespace OrvexCore::Game::Views::UI {

void ReviveWindow::ReadTemplate(const UITemplateParts& parts) {
    GlassUIWindow::ReadTemplate(parts);
    _txtTimer = parts.Find<engine::Text>("Content/Timer");
    _imgCountdown = parts.Find<engine::Image>("Content/Countdown");
    _rvOfferPanel = parts.Find<RVOfferPanel>("Content/Offer");
}

void ReviveWindow::Init() {
    GlassUIWindow::Init();
    if (_rvOfferPanel) _rvOfferPanel->Init(true);
}

void ReviveWindow::ShowContent(engine::Sequence& sequence) {
    // Queued as a callback so the offer's animation starts when the sequence reaches it.
    sequence.AppendCallback([this] {
        if (_rvOfferPanel) _rvOfferPanel->AppearOfferAnimation(nullptr);
    });
}

void ReviveWindow::SetTimer(float seconds) {
    char text[32];
    // One decimal is shown: 4.26 becomes 4.3.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
    if (_txtTimer) _txtTimer->SetText(text);
}

void ReviveWindow::SetCountdown(float value) {
    if (_imgCountdown) _imgCountdown->SetFillAmount(value);
}

const std::string& ReviveWindow::timerText() const {
    // Static, so the returned reference stays valid after the call when there is no label.
    static const std::string none;
    return _txtTimer ? _txtTimer->text() : none;
}

}  // namespace OrvexCore::Game::Views::UI
