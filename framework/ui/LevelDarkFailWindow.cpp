/*
 * Adds a skip button to the fail screen, hidden at first and popped in behind the offer when both
 * flags allow it.
 */
#include "framework/ui/LevelDarkFailWindow.h"

#include "engine/tween/Sequence.h"

namespace OrvexCore::Game::Views::UI {

void LevelDarkFailWindow::ReadTemplate(const UITemplateParts& parts) {
    LevelFailWindow::ReadTemplate(parts);
    _btnSkip = parts.Find<engine::Button>("Content/Offer/Skip");
    reviveEnabled = parts.Field("reviveEnabled", reviveEnabled);
    skipEnabled = parts.Field("skipEnabled", skipEnabled);
}

void LevelDarkFailWindow::Init() {
    LevelFailWindow::Init();
    if (!_btnSkip) return;
    // Zero scale and inactive is the resting state, which stays if the button is not offered.
    _btnSkip->transform().SetLocalScale(engine::Vector3::zero());
    _btnSkip->gameObject().SetActive(false);
    _btnSkip->onClick.Add([this] { onSkipClick.Dispatch(); });
}

void LevelDarkFailWindow::ShowContent(engine::Sequence& sequence) {
    LevelFailWindow::ShowContent(sequence);
    // The flags are read as Show builds its sequence, so later changes have no effect. The check
    // also covers both handles dereferenced below.
    if (!showsSkipButton()) return;
    _btnSkip->gameObject().SetActive(true);
    sequence.Append(_offer->PopIn(*_btnSkip));
    sequence.AppendCallback([this] {
        // Runs later in the sequence, so the button is checked again.
        if (_btnSkip) _offer->Pulse(*_btnSkip);
    });
}

}  // namespace OrvexCore::Game::Views::UI
