#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/controllers/CoreView.h"
#include "framework/meta/IFeverView.h"

namespace OrvexCore::Game::Meta {

// The fever meter on screen: a radial fill that follows the amount, and in fever a pulsing circle, the
// fever label and a vignette.
class FeverView : public Views::CoreView, public IFeverView {
public:
    engine::Handle<engine::Transform> _circle;
    engine::Handle<engine::Image> _progress;
    engine::Handle<engine::Text> _txtFever;
    engine::Handle<engine::Image> _vignette;
    engine::Color _gainColor = engine::Color(0.3f, 0.75f, 1.0f);
    engine::Color _feverColor = engine::Color(1.0f, 0.35f, 0.2f);

    void SetAmount(float value, float min, float max) override;
    void SetState(FeverState state) override;
};

}  // namespace OrvexCore::Game::Meta
