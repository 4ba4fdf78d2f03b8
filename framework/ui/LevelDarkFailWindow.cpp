#include "framework/ui/LevelDarkFailWindow.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Views::UI {

namespace {
constexpr float kSkipPopDuration = 0.3f;
constexpr float kSkipPulseScale = 1.1f;
constexpr float kSkipPulseDuration = 0.5f;
}  // namespace

void LevelDarkFailWindow::ReadTemplate(const UITemplateParts& parts) {
    LevelFailWindow::ReadTemplate(parts);
    _btnSkip = parts.Find<engine::Button>("Content/Skip");
    reviveEnabled = parts.Field("reviveEnabled", reviveEnabled);
    skipEnabled = parts.Field("skipEnabled", skipEnabled);
}

void LevelDarkFailWindow::Init() {
    LevelFailWindow::Init();
    if (!_btnSkip) return;
    _btnSkip->transform().SetLocalScale(engine::Vector3::zero());
    _btnSkip->gameObject().SetActive(showsSkipButton());
    _btnSkip->onClick.Add([this] { onSkipClick.Dispatch(); });
}

void LevelDarkFailWindow::ShowContent(engine::Sequence& sequence) {
    LevelFailWindow::ShowContent(sequence);
    if (!showsSkipButton()) return;
    engine::TweenManager& tweens = engine().tweens();
    engine::Transform& skip = _btnSkip->transform();
    sequence.Append(tweens.Scale(skip, 1.0f, kSkipPopDuration));
    sequence.AppendCallback([this, &tweens, &skip] {
        tweens.Scale(skip, kSkipPulseScale, kSkipPulseDuration)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(*this)
            .SetLink(_btnSkip->gameObject());
    });
}

}  // namespace OrvexCore::Game::Views::UI
