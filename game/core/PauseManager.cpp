#include "game/core/PauseManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace hotel {

void PauseManager::Pause(const void* objectId) {
    _blockers.push_back(objectId);
    engine().time().SetTimeScale(0.0f);
}

void PauseManager::Resume(const void* objectId) {
    auto it = std::find(_blockers.begin(), _blockers.end(), objectId);
    if (it != _blockers.end()) _blockers.erase(it);
    engine().time().SetTimeScale(_blockers.empty() ? 1.0f : 0.0f);
}

void PauseManager::Update() {
    const bool hidden = engine().input().appHidden();
    if (hidden == _pausedWhileHidden) return;
    _pausedWhileHidden = hidden;
    if (hidden)
        Pause(this);
    else
        Resume(this);
}

void PauseManager::OnDestroy() {
    // A scene that ends while paused (a reload from a popup) must not leave the next one frozen.
    if (!_blockers.empty()) engine().time().SetTimeScale(1.0f);
}

}  // namespace hotel
