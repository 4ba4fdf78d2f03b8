/*
 * Reacts to a purchase with a two-part scale sequence, up and then back down, each taking half of
 * _duration: 0.15 s with the defaults. An ordinary refresh leaves the scale alone.
 */
#pragma once

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "framework/balance/UpgradePropertyView.h"

namespace OrvexCore::Game::Views::UI {

// Pulses the element's object on each purchase, on real time.
class PulseScaleOnUpgradeElementUpv : public UpgradePropertyViewElement {
public:
    float _fromScale = 1.0f;
    float _toScale = 1.15f;
    float _duration = 0.3f;

    void Validate(bool) override {}
    void OnUpgrade() override {
        engine::TweenManager& tweens = engine().tweens();
        // Sets the starting size at once, so a pulse begins at _fromScale whatever scale was left
        // before.
        transform().SetLocalScale(engine::Vector3(_fromScale, _fromScale, _fromScale));
        engine::Sequence pulse = tweens.CreateSequence();
        pulse.Append(tweens.Scale(transform(), _toScale, _duration * 0.5f));
        pulse.Append(tweens.Scale(transform(), _fromScale, _duration * 0.5f));
        pulse.SetUpdate(true).SetLink(gameObject());
    }
};

}  // namespace OrvexCore::Game::Views::UI
