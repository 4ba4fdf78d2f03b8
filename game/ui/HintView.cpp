/*
 * Hides the hint's model when the player's movement reports a start; nothing here shows it again.
 */
#include "game/ui/HintView.h"

#include "engine/di/Injector.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerMovement.h"

namespace hotel {

void HintView::Inject(engine::Injector& injector) {
    injector.Get(_player);
}

void HintView::OnEnable() {
    PlayerMovement* movement = _player ? _player->Movement() : nullptr;
    // Enabling again must not add a second listener, since the one token could remove only the
    // latest.
    if (!movement || _subscribed) return;
    _subscribed = movement;
    _movingToken = movement->IsMovingChanged.Add([this](bool moving) {
        if (moving && _model) _model->SetActive(false);
    });
}

void HintView::OnDestroy() {
    if (_subscribed) _subscribed->IsMovingChanged.Remove(_movingToken);
}

}  // namespace hotel
