#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/Popup.h"

namespace engine {
class GameObject;
}

namespace hotel {

class Elevator;
class ElevatorLiftButton;
class Floor;

// The floor list of a running elevator rental: a click on a storey's button takes the worker there.
class ElevatorLiftPopup : public Popup {
public:
    // Set in the scene.
    std::vector<ElevatorLiftButton*> _elevatorLiftButtons;
    Elevator* _elevator = nullptr;
    engine::GameObject* _objectToShow = nullptr;

    engine::GameObject& ObjectToShow() override;
    void Show() override;

protected:
    void OnDestroy() override;

private:
    struct Listened {
        engine::Handle<ElevatorLiftButton> button;
        engine::EventToken token;
    };
    void OnFloorChosen(Floor& floor);
    void StopListening();

    // Showing the popup again must not make one click move the worker twice.
    std::vector<Listened> _listened;
};

}  // namespace hotel
