/*
 * Connects the offer panel to the window's signals and holds back tapping while the offer appears.
 * Declining and continuing both end in onClick; the video button has its own signal.
 */
#include "framework/ui/LevelFailWindow.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Views::UI {

void LevelFailWindow::ReadTemplate(const UITemplateParts& parts) {
    LevelEndWindow::ReadTemplate(parts);
    if (engine::GameObject* offer = parts.Find("Content/Offer")) _offer = offer->GetComponent<RVOfferPanel>();
}

void LevelFailWindow::Init() {
    LevelEndWindow::Init();
    if (!_offer) return;
    _offer->Init(true);
    _offer->onRvClick.On([this] { onRvClick.Dispatch(); });
    _offer->onNoThanksClick.On([this] { onClick.Dispatch(); });
    _offer->onContinueClick.On([this] { onClick.Dispatch(); });
    // Tapping is blocked only if there is an offer, as the callback that allows it again is added
    // by the offer's branch in ShowContent.
    if (rewardedVideoAvailable) allowTap = false;
}

void LevelFailWindow::ShowContent(engine::Sequence& sequence) {
    if (!_offer) return;
    if (!rewardedVideoAvailable) {
        _offer->AppearContinueAnimation(&sequence);
        return;
    }
    _offer->AppearOfferAnimation(&sequence);
    // Appended after the offer's animation, so a tap counts as declining only from this point in
    // the sequence.
    sequence.AppendCallback([this] { allowTap = true; });
}

}  // namespace OrvexCore::Game::Views::UI
