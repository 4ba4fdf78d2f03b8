/*
 * Slides a settings panel in and out of view. Init parks the content at its starting height, then
 * Show and Hide move it through MoveContent, while shown_ turns a repeated call into a no-op. Each
 * move dispatches its start signal at once and its complete signal when the sequence ends.
 */
#include "framework/ui/UserSettingsView.h"

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Views::UI {

namespace {
constexpr float kShowDuration = 0.4f;
constexpr float kHideDuration = 0.25f;
constexpr float kHiddenMargin = 10.0f;
}  // namespace

void UserSettingsView::InjectMembers(engine::Injector& injector) {
    UIWindow::InjectMembers(injector);
    injector.TryGet(buttonUiClickSfxPlayer);
    injector.TryGet(privacyPolicyCommand);
    switches.Inject(injector);
}

void UserSettingsView::ReadTemplate(const UITemplateParts& parts) {
    UIWindow::ReadTemplate(parts);
    if (engine::GameObject* content = parts.Find("Content"))
        _content = dynamic_cast<engine::RectTransform*>(&content->transform());
    _btnInfo = parts.Find<engine::Button>("Content/Info");
    switches.ReadTemplate(parts, "Content");
}

float UserSettingsView::hiddenY() const {
    // Content 600 high hides at 610; without content the value is 0 and there is nothing to move.
    return _content ? _content->size().y + kHiddenMargin : 0.0f;
}

void UserSettingsView::Init() {
    if (_content)
        _content->SetAnchoredPosition({_content->anchoredPosition().x, _activeAtStart ? 0.0f : hiddenY()});
    switches.Init(*hub, [this] { PlayClick(); });
    if (_btnInfo) {
        // A missing settings section counts as available, the same rule the switches follow.
        const bool available = !switches.settings || switches.settings->availableGameInfo.value();
        _btnInfo->gameObject().SetActive(available);
        _btnInfo->onClick.Add([this] {
            PlayClick();
            if (privacyPolicyCommand) privacyPolicyCommand->Open();
        });
    }
}

void UserSettingsView::Show(float delay) {
    if (shown_) return;
    shown_ = true;
    showStartSignal().Dispatch(this);
    // The object has to be active before the slide for the movement to be seen.
    gameObject().SetActive(true);
    MoveContent(0.0f, kShowDuration, engine::Ease::OutBack, delay,
                [this] { showCompleteSignal().Dispatch(this); });
}

void UserSettingsView::Hide(float delay) {
    if (!shown_) return;
    shown_ = false;
    hideStartSignal().Dispatch(this);
    // Deactivation waits for the end of the slide, otherwise the panel would vanish at once
    // instead of moving out.
    MoveContent(hiddenY(), kHideDuration, engine::Ease::OutBack, delay, [this] {
        gameObject().SetActive(false);
        hideCompleteSignal().Dispatch(this);
    });
}

void UserSettingsView::MoveContent(float y, float duration, engine::Ease ease, float delay,
                                   std::function<void()> done) {
    // A Show can come while a Hide is still sliding, and two running slides would pull the content
    // towards different heights.
    KillTweens();
    engine::Sequence sequence = NewSequence(false);
    sequence.AppendInterval(delay);
    // Without content the sequence holds just the delay, and completion is still reported through
    // `done`.
    if (engine::RectTransform* content = _content.get()) {
        // The tween captures a handle and tests it on each access, because the content may be
        // destroyed while the slide runs.
        engine::Handle<engine::RectTransform> handle(content);
        sequence.Append(engine()
                            .tweens()
                            .To([handle] { return handle ? handle->anchoredPosition() : engine::Vector2(); },
                                [handle](engine::Vector2 at) {
                                    if (handle) handle->SetAnchoredPosition(at);
                                },
                                engine::Vector2(content->anchoredPosition().x, y), duration)
                            .SetEase(ease));
    }
    sequence.OnComplete(std::move(done));
}

}  // namespace OrvexCore::Game::Views::UI
