/*
 * Connects two optional buttons to two optional commands. ReadTemplate and Inject must come before
 * Init, which sets each button's visibility once and adds its click handler.
 */
#include "framework/ui/PrivacyButtons.h"

#include "engine/di/Container.h"

namespace OrvexCore::Game::Views::UI {

void PrivacyButtons::ReadTemplate(const UITemplateParts& parts, const std::string& panel) {
    privacy = parts.Find<engine::Button>(panel + "/Privacy");
    dataSettings = parts.Find<engine::Button>(panel + "/DataSettings");
}

void PrivacyButtons::Inject(engine::Injector& injector) {
    injector.TryGet(privacyPolicyCommand);
    injector.TryGet(dataSettingsCommand);
}

void PrivacyButtons::Init(std::function<void()> onClick) {
    if (privacy) {
        privacy->gameObject().SetActive(privacyPolicyCommand != nullptr);
        privacy->onClick.Add([this, onClick] {
            // The caller's callback runs before the command opens anything, and runs even if there
            // is no command.
            if (onClick) onClick();
            if (privacyPolicyCommand) privacyPolicyCommand->Open();
        });
    }
    if (dataSettings) {
        dataSettings->gameObject().SetActive(dataSettingsCommand && dataSettingsCommand->available());
        dataSettings->onClick.Add([this, onClick] {
            if (onClick) onClick();
            // Availability can change after Init, so it is asked again at the click.
            if (dataSettingsCommand && dataSettingsCommand->available()) dataSettingsCommand->Open();
        });
    }
}

}  // namespace OrvexCore::Game::Views::UI
