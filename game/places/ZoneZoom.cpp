/*
 * Follows a zone's enter and exit events and tweens an object between its start scale and a
 * multiplied one. The subscriptions last only while the component is enabled, and nothing is
 * scaled until Start has captured the start scale.
 */
#include "game/places/ZoneZoom.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/places/ZoneBase.h"

namespace hotel {

void ZoneZoom::OnEnable() {
    if (_zone) {
        _enterToken = _zone->CharacterEnter.Add([this] { OnCharacterEnter(); });
        _exitToken = _zone->CharacterExit.Add([this] { OnCharacterExit(); });
    }
    // An exit missed while disabled would leave the object enlarged, so enabling again puts it
    // back to its start scale.
    if (_objectToZoom && Captured()) _objectToZoom->SetLocalScale(_startScale2);
}

void ZoneZoom::Start() {
    if (_objectToZoom) _startScale2 = _objectToZoom->localScale();
}

void ZoneZoom::OnDisable() {
    if (!_zone) return;
    _zone->CharacterEnter.Remove(_enterToken);
    _zone->CharacterExit.Remove(_exitToken);
}

void ZoneZoom::OnCharacterEnter() {
    if (!_objectToZoom || !Captured()) return;
    // The goal is computed from the captured scale, not the current one, so repeated entries do
    // not add up.
    engine().tweens().Scale(*_objectToZoom, engine::Vector3::Scale(_startScale2, _scaleMultiplayer),
                            _duration);
}

void ZoneZoom::OnCharacterExit() {
    if (!_objectToZoom || !Captured()) return;
    engine().tweens().Scale(*_objectToZoom, _startScale2, _duration);
}

}  // namespace hotel
