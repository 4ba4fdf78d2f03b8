#pragma once

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace OrvexCore::Game::API {
class IHapticService;
}

namespace hotel {

class PauseManager;

// A screen dialog: showing it ticks the haptics and, unless told otherwise, pauses the game until it is
// hidden. A popup holds at most one pause, so showing it twice and hiding it once resumes the game.
class Popup : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    bool _pauseOnShow = true;
    hotel::PauseManager* PauseManager = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetHapticService(OrvexCore::Game::API::IHapticService* service) { _hapticService = service; }

    // The object shown and hidden: the popup's own by default.
    virtual engine::GameObject& ObjectToShow();
    virtual void Show();
    virtual void Hide();
    bool HoldsPause() const { return static_cast<bool>(_pausedOn); }

protected:
    OrvexCore::Game::API::IHapticService* HapticService() const { return _hapticService; }
    // A popup destroyed while shown lets the game go on.
    void OnDestroy() override;

private:
    void ReleasePause();

    OrvexCore::Game::API::IHapticService* _hapticService = nullptr;
    engine::Handle<hotel::PauseManager> _pausedOn;
};

}  // namespace hotel
