#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace hotel {

class Guest;
class Reception;

// An on-screen check-in button, as an alternative to standing in the desk's zone: it is usable when a
// guest waits and a place is free, and becomes usable again whenever a guest arrives at the desk.
class CheckIn : public View {
public:
    // Set in the scene.
    std::vector<engine::GameObject*> _hideOnShow;
    engine::Button* _checkInButton = nullptr;
    hotel::Reception* _reception = nullptr;

    void Show() override;
    void Hide() override;
    void CheckInButtonClick();
    void ActualizeView();
    void EnableToCheckIn();
    void DisableCheckIn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHiddenObjectsActive(bool active);

    engine::Handle<hotel::Reception> _subscribed;
    engine::EventToken _arrivedToken;
};

}  // namespace hotel
