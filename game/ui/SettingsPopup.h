#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/ui/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace hotel {

class ConfirmPopup;
class Tutorial;

// The small settings panel behind the gear button: haptics on or off, kept in the save file, and a reset
// of all progress once the player confirms it. The haptics choice survives the reset.
class SettingsPopup : public Popup {
public:
    static constexpr const char* kHapticSaveKey = "Haptic";

    // Set in the scene.
    engine::GameObject* _model = nullptr;
    engine::Button* _hapticsButton = nullptr;
    engine::Text* _hapticsText = nullptr;
    engine::Button* _resetButton = nullptr;
    engine::Button* _closeButton = nullptr;
    hotel::ConfirmPopup* _confirmPopup = nullptr;
    std::string _hapticsOnText = "Haptics: on";
    std::string _hapticsOffText = "Haptics: off";

    void Inject(engine::Injector& injector) override;
    void SetTutorial(Tutorial* tutorial) { _tutorial = tutorial; }

    engine::GameObject& ObjectToShow() override;
    void ToggleHaptics();
    // Asks for confirmation first when the scene has a confirm panel.
    void ResetProgress();
    bool HapticsEnabled() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyHaptics(bool enabled);
    void Listen(engine::Button* button, void (SettingsPopup::*action)());
    void DoReset();

    Tutorial* _tutorial = nullptr;
    std::vector<std::pair<engine::Handle<engine::Button>, engine::EventToken>> _clickTokens;
};

}  // namespace hotel
