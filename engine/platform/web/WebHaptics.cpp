/*
 * Plays vibration patterns through navigator.vibrate and times their end with a browser timeout,
 * since the vibration call gives no signal when it finishes. Play reports the end at once when
 * nothing can vibrate, else OnPatternOver reports it later.
 */
#include "engine/platform/web/WebHaptics.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine {

namespace {
// clang-format off
EM_JS(int, web_haptics_vibrate, (const int* pattern, int count), {
    if (typeof navigator == 'undefined' || typeof navigator.vibrate != 'function') return 0;
    const steps = [];
    for (let i = 0; i < count; ++i) steps.push(HEAP32[(pattern >> 2) + i]);
    try {
        return navigator.vibrate(steps) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on
}  // namespace

WebHaptics::WebHaptics(std::vector<std::vector<int>> patterns) : patterns_(std::move(patterns)) {
    // Negative times become 0, so they cannot shorten the total that Play waits for.
    for (auto& pattern : patterns_)
        for (int& milliseconds : pattern) milliseconds = std::max(milliseconds, 0);
}

WebHaptics::~WebHaptics() {
    // The timeout holds a raw pointer to this object and must not fire after it is gone.
    if (pendingTimer_) emscripten_clear_timeout(pendingTimer_);
}

void WebHaptics::Play(int feedbackType) {
    const bool known = feedbackType >= 0 && feedbackType < static_cast<int>(patterns_.size()) &&
                       !patterns_[static_cast<std::size_t>(feedbackType)].empty();
    if (!known) {
        patternStopped.Invoke();
        return;
    }
    const std::vector<int>& pattern = patterns_[static_cast<std::size_t>(feedbackType)];
    if (!web_haptics_vibrate(pattern.data(), static_cast<int>(pattern.size()))) {
        patternStopped.Invoke();
        return;
    }
    // A new pattern replaces the one playing, as the browser's vibration does.
    if (pendingTimer_) emscripten_clear_timeout(pendingTimer_);
    // Pauses count as well: 20, 30 and 40 ms end after 90 ms.
    const int length = std::accumulate(pattern.begin(), pattern.end(), 0);
    pendingTimer_ = emscripten_set_timeout(&WebHaptics::OnPatternOver, length, this);
}

void WebHaptics::OnPatternOver(void* self) {
    auto& haptics = *static_cast<WebHaptics*>(self);
    // Cleared before the event, so a handler that calls Play keeps its new timer id.
    haptics.pendingTimer_ = 0;
    haptics.patternStopped.Invoke();
}

}  // namespace engine
