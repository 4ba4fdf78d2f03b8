#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace hotel {

// Holds the game paused (time scale 0) while any requester holds it; duplicates need as many resumes.
// While the app is out of sight (the page hidden, the window minimised) it holds a pause of its own.
class PauseManager : public engine::Behaviour {
public:
    void Pause(const void* objectId);
    void Resume(const void* objectId);
    bool IsPaused() const { return !_blockers.empty(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<const void*> _blockers;
    bool _pausedWhileHidden = false;
};

}  // namespace hotel
