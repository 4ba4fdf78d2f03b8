/*
 * Hands each setup stage on to the switches and the privacy buttons once the base dialog has done
 * its own, with both reading from "Dialog" and sharing the dialog's click sound.
 */
#include "framework/ui/UserSettingsDialog.h"

namespace OrvexCore::Game::Views::UI {

void UserSettingsDialog::ReadTemplate(const UITemplateParts& parts) {
    UIDialogWindow::ReadTemplate(parts);
    switches.ReadTemplate(parts, "Dialog");
    privacyButtons.ReadTemplate(parts, "Dialog");
}

void UserSettingsDialog::InjectMembers(engine::Injector& injector) {
    UIDialogWindow::InjectMembers(injector);
    switches.Inject(injector);
    privacyButtons.Inject(injector);
}

void UserSettingsDialog::Init() {
    UIDialogWindow::Init();
    switches.Init(*hub, [this] { PlayClick(); });
    privacyButtons.Init([this] { PlayClick(); });
}

}  // namespace OrvexCore::Game::Views::UI
