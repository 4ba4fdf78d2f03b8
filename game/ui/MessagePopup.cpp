/*
 * Shows a message and hides it after a delay, through the timer if there is one and otherwise
 * through a routine of its own. Both ways carry the number of the message they were started for.
 */
#include "game/ui/MessagePopup.h"

#include <string>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/Timer.h"

namespace hotel {

void MessagePopup::Inject(engine::Injector& injector) {
    injector.Get(_timer);
}

void MessagePopup::Show(std::string_view message) {
    if (!_isHidden) return;
    _isHidden = false;
    const int shown = ++_shownCount;
    if (_messageText) _messageText->SetText(std::string(message));
    if (_model) _model->SetActive(true);
    if (_timer) {
        _timer->ExecuteWithDelay(
            [self = engine::Handle<MessagePopup>(this), shown] {
                // If message 1 is hidden by hand and message 2 shows, the delay of message 1 finds
                // the count at 2 and does nothing. The handle covers a popup destroyed during the
                // wait.
                if (self && self->_shownCount == shown) self->Hide();
            },
            _duration);
        return;
    }
    engine::Log::Error("Message popup '" + name() + "' has no timer; it hides the message by itself");
    StartRoutine(HideLater(shown, _duration));
}

void MessagePopup::Hide() {
    _isHidden = true;
    if (_model) _model->SetActive(false);
}

engine::Routine MessagePopup::HideLater(int shown, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (_shownCount == shown) Hide();
}

}  // namespace hotel
