#pragma once

#include "game/ui/TutorialStep.h"

namespace hotel {

class GuestSpawner;

// Brings the tutorial's one guest, who waits at the desk for as long as it takes, and goes straight on.
class GuestSpawnStep : public TutorialStep {
public:
    void Inject(engine::Injector& injector) override;
    void SetGuestSpawner(GuestSpawner* spawner) { _guestSpawner = spawner; }

protected:
    void OnEnter() override;
    std::string MissingTarget() const override;

private:
    GuestSpawner* _guestSpawner = nullptr;
};

}  // namespace hotel
