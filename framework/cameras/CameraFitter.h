#pragma once

#include "framework/controllers/TinyBehaviourUpdate.h"

namespace OrvexCore::Game::Cameras {

// Places a camera to suit the screen, in its configured update phase or when told to; with the phase
// None it moves only through UpdateSelf().
class CameraFitter : public Behaviours::TinyBehaviourUpdate {
public:
    void UpdateSelf() { UpdateInternal(); }

protected:
    virtual void UpdateInternal() = 0;
    void UpdateSelf(float) override { UpdateInternal(); }
};

}  // namespace OrvexCore::Game::Cameras
