/*
 * Adds a moving multiplier bar to the video offer and keeps the reward labels in step with it. The
 * bar's onChange leads to SetMultiplier, which rewrites the labels and plays the tick and haptic
 * feedback, and a click on any of the three buttons stops the bar. The appear overrides handle the
 * bar and leave the buttons to the base class.
 */
#include "framework/ui/RVOfferWithMultiplierPanel.h"

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/format/TextFormatter.h"

namespace OrvexCore::Game::Views::UI {

void RVOfferWithMultiplierPanel::InjectMembers(engine::Injector& injector) {
    RVOfferPanel::InjectMembers(injector);
    injector.TryGet(multiplierTickUISfxPlay);
    injector.TryGet(hapticService);
}

void RVOfferWithMultiplierPanel::ReadTemplate(const UITemplateParts& parts) {
    RVOfferPanel::ReadTemplate(parts);
    if (engine::GameObject* bar = parts.Find("Bar")) {
        auto* multiplierBar = bar->AddComponent<RVOfferMultiplierBar>();
        // The bar looks up its parts below its own object but reads its fields from the panel's
        // template.
        multiplierBar->ReadTemplate(UITemplateParts(*bar, parts.fields()));
        _multiplierBar = multiplierBar;
    }
    _collectedSC = parts.Field("_collectedSC", _collectedSC);
}

void RVOfferWithMultiplierPanel::Init(bool hideControls) {
    RVOfferPanel::Init(hideControls);
    if (!_multiplierBar) return;
    _multiplierBar->onChange.On([this](float x) { SetMultiplier(x); });
    // Stopping freezes the arrow, so the multiplier of the tapped moment stays selected for
    // whoever reads it afterwards.
    auto stop = [this] {
        if (_multiplierBar) _multiplierBar->Stop();
    };
    onRvClick.On(stop);
    onContinueClick.On(stop);
    onNoThanksClick.On(stop);
    if (hideControls) _multiplierBar->transform().SetLocalScale(engine::Vector3::zero());
}

// The collected amount is read at each change: 150 collected with a multiplier of 2.5 shows "x2.5"
// above and 375 below.
void RVOfferWithMultiplierPanel::SetMultiplier(float x) {
    if (_txtRVTop) _txtRVTop->SetText("x" + Tools::TextFormatter::GeneralFormat(x));
    if (_txtRVBottom)
        _txtRVBottom->SetText(Tools::TextFormatter::GeneralFormat(static_cast<float>(_collectedSC) * x));
    if (multiplierTickUISfxPlay) multiplierTickUISfxPlay->Play();
    if (hapticService) hapticService->LightImpact();
}

engine::Sequence RVOfferWithMultiplierPanel::AppearOfferAnimation(engine::Sequence* sequence) {
    engine::Sequence used = Use(sequence);
    if (_multiplierBar) {
        engine::Handle<RVOfferMultiplierBar> bar = _multiplierBar;
        // The bar starts moving before it scales in, so the arrow is already swinging as it
        // becomes visible.
        used.AppendCallback([bar] {
            if (bar) bar->Play();
        });
        used.Append(engine().tweens().Scale(_multiplierBar->transform(), 1.0f, 0.3f));
    }
    // Passing the sequence on places the buttons after the bar's 0.3 s scale.
    return RVOfferPanel::AppearOfferAnimation(&used);
}

engine::Sequence RVOfferWithMultiplierPanel::AppearContinueAnimation(engine::Sequence* sequence) {
    // Takes effect at the call, even if the continue button waits behind other steps of the
    // sequence.
    if (_multiplierBar) _multiplierBar->gameObject().SetActive(false);
    return RVOfferPanel::AppearContinueAnimation(sequence);
}

}  // namespace OrvexCore::Game::Views::UI
