/*
 * Runs the buttons of a video offer: it turns their clicks into the panel's signals and builds the
 * sequences that bring them in. Init wires the clicks and reads the decline delay, so it has to
 * run before the appear methods. Those methods either extend the caller's sequence or start one
 * through Use, then combine PopIn, Pulse and AppendDeclineDelay. Derived panels override them to
 * add steps of their own around the same buttons.
 */
#include "framework/ui/RVOfferPanel.h"

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/levels/LevelManager.h"

namespace OrvexCore::Game::Views::UI {

void RVOfferPanel::InjectMembers(engine::Injector& injector) {
    CoreUIView::InjectMembers(injector);
    injector.TryGet(levelManager);
    injector.TryGet(buttonUiClickSfxPlayer);
}

void RVOfferPanel::ReadTemplate(const UITemplateParts& parts) {
    _btnRV = parts.Find<engine::Button>("RV");
    _txtRVTop = parts.Find<engine::Text>("RV/Top");
    _txtRVBottom = parts.Find<engine::Text>("RV/Bottom");
    _btnContinue = parts.Find<engine::Button>("Continue");
    _txtContinue = parts.Find<engine::Text>("Continue/Label");
    _btnNoThanks = parts.Find<engine::Button>("NoThanks");
    _txtNoThanks = parts.Find<engine::Text>("NoThanks/Label");
    _disableNoThanksDelayAfterLevel =
        parts.Field("_disableNoThanksDelayAfterLevel", _disableNoThanksDelayAfterLevel);
}

void RVOfferPanel::Init(bool hideControls) {
    // Another settings section has to be assigned before Init, since the delay is copied from it
    // here and not read again.
    if (!adsSettings) adsSettings = &Settings::GameCoreSettings::def().ads;
    _delayForNoThanksButtonAppear = adsSettings->delayForNoThanksButtonAppear.value();
    if (_btnRV)
        _btnRV->onClick.Add([this] {
            // Listeners run before the click sound; the video button's own listener, added further
            // down, blocks repeated taps.
            onRvClick.Dispatch();
            PlayClick();
        });
    if (_btnContinue)
        _btnContinue->onClick.Add([this] {
            onContinueClick.Dispatch();
            PlayClick();
        });
    if (_btnNoThanks)
        _btnNoThanks->onClick.Add([this] {
            onNoThanksClick.Dispatch();
            PlayClick();
        });
    // Against double taps; the owner enables it again when the video did not pay out.
    onRvClick.On([this] { SetInteractableRVButton(false); });
    if (!hideControls) return;
    for (auto* button : {_btnRV.get(), _btnContinue.get(), _btnNoThanks.get()}) {
        if (!button) continue;
        // Hidden buttons are also scaled to zero, so that PopIn has something to grow from once an
        // appear method activates them.
        button->gameObject().SetActive(false);
        button->transform().SetLocalScale(engine::Vector3::zero());
    }
}

void RVOfferPanel::SetInteractableRVButton(bool value) {
    if (_btnRV) _btnRV->SetInteractable(value);
}

bool RVOfferPanel::DelaysNoThanks() const {
    // Zero or a negative limit means the delay applies at every level.
    if (_disableNoThanksDelayAfterLevel <= 0) return true;
    // Without a level manager the player counts as having completed no level.
    const int completed = levelManager ? levelManager->levelNumSaveProperty->value() : 0;
    // Compares the level being played, one past the completed ones: with a limit of 5, 4 completed
    // levels give 5 <= 5 and a delay, while 5 completed give 6 and no delay.
    return completed + 1 <= _disableNoThanksDelayAfterLevel;
}

engine::Sequence RVOfferPanel::Use(engine::Sequence* sequence) {
    if (sequence) return *sequence;
    engine::Sequence made = engine().tweens().CreateSequence();
    // Only a sequence made here gets these settings; one passed in stays as its owner configured
    // it.
    made.SetUpdate(true).SetLink(gameObject());
    return made;
}

engine::Tween RVOfferPanel::PopIn(engine::Button& button) {
    return engine().tweens().Scale(button.transform(), 1.0f, 0.3f);
}

// Starts a separate tween instead of adding to a sequence, because an endless loop inside a
// sequence would keep it from completing.
void RVOfferPanel::Pulse(engine::Button& button) {
    engine()
        .tweens()
        .Scale(button.transform(), 1.1f, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true)
        .SetLink(button.gameObject());
}

void RVOfferPanel::AppendDeclineDelay(engine::Sequence& sequence) {
    if (DelaysNoThanks()) sequence.AppendInterval(_delayForNoThanksButtonAppear);
}

engine::Sequence RVOfferPanel::AppearAllAnimation(engine::Sequence* sequence) {
    engine::Sequence used = Use(sequence);
    // Buttons become active right away, not as a step of the sequence; those scaled to zero by
    // Init stay invisible until their PopIn.
    for (auto* button : {_btnContinue.get(), _btnRV.get(), _btnNoThanks.get()})
        if (button) button->gameObject().SetActive(true);
    // Buttons come in one after the other, continue before video, each starting to pulse when its
    // own pop ends.
    for (auto* button : {_btnContinue.get(), _btnRV.get()}) {
        if (!button) continue;
        engine::Handle<engine::Button> handle(button);
        used.Append(PopIn(*button));
        used.AppendCallback([this, handle] {
            if (handle) Pulse(*handle);
        });
    }
    // The wait counts from the end of the last pop: with both buttons and a 3 s delay, the decline
    // button starts at 3.6 s and is fully in at 3.9 s.
    AppendDeclineDelay(used);
    if (_btnNoThanks) used.Append(PopIn(*_btnNoThanks));
    return used;
}

engine::Sequence RVOfferPanel::AppearOfferAnimation(engine::Sequence* sequence) {
    engine::Sequence used = Use(sequence);
    for (auto* button : {_btnRV.get(), _btnNoThanks.get()})
        if (button) button->gameObject().SetActive(true);
    // The handle lets the pulse step do nothing if the button is destroyed while the sequence is
    // still playing.
    if (_btnRV) {
        engine::Handle<engine::Button> handle(_btnRV);
        used.Append(PopIn(*_btnRV));
        used.AppendCallback([this, handle] {
            if (handle) Pulse(*handle);
        });
    }
    AppendDeclineDelay(used);
    if (_btnNoThanks) used.Append(PopIn(*_btnNoThanks));
    return used;
}

engine::Sequence RVOfferPanel::AppearContinueAnimation(engine::Sequence* sequence) {
    engine::Sequence used = Use(sequence);
    if (!_btnContinue) return used;
    _btnContinue->gameObject().SetActive(true);
    engine::Handle<engine::Button> handle(_btnContinue);
    // Activates the button again when its turn comes, which covers it being hidden while earlier
    // steps of a shared sequence played.
    used.AppendCallback([handle] {
        if (handle) handle->gameObject().SetActive(true);
    });
    used.Append(PopIn(*_btnContinue));
    used.AppendCallback([this, handle] {
        if (handle) Pulse(*handle);
    });
    return used;
}

void RVOfferPanel::SwitchToContinueAnimation() {
    for (auto* button : {_btnRV.get(), _btnNoThanks.get()})
        if (button) button->gameObject().SetActive(false);
    // The call is virtual, so a derived panel's version runs here too; null asks for a fresh
    // sequence.
    AppearContinueAnimation(nullptr);
}

}  // namespace OrvexCore::Game::Views::UI
