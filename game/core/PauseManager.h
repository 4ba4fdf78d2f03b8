#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace hotel {

// Holds the game paused (time scale 0) while any requester holds it; duplicates need as many resumes.
class PauseManager : public engine::Behaviour {
public:
    void Pause(const void* objectId);
    void Resume(const void* objectId);
    bool IsPaused() const { return !_blockers.empty(); }

protected:
    void OnDestroy() override;

private:
    std::vector<const void*> _blockers;
};

}  // namespace hotel
