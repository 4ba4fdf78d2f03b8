// The framework's settings assets, read through the resources the game uses.
#include "framework/settings/GameCoreSettings.h"
#include "framework/settings/SettingsResources.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    fuzz::WriteScratch("Settings/GameCoreSettings.json", fuzz::Text(data, size));
    OrvexCore::Game::Settings::SettingsResources resources(fuzz::ScratchFolder());
    resources.Get<OrvexCore::Game::Settings::GameCoreSettings>();
    return 0;
}
