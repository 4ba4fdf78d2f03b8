#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/Popup.h"

namespace engine {
class Button;
}

namespace hotel {

// The tutorial's word on upgrades; its button closes it.
class TutorialUpgradesPopup : public Popup {
public:
    // Set in the scene.
    engine::GameObject* _model = nullptr;
    engine::Button* _upgradeButton = nullptr;

    engine::GameObject& ObjectToShow() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Button> _listened;
    engine::EventToken _clickToken;
};

}  // namespace hotel
