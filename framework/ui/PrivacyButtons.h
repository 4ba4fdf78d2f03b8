#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "framework/ui/IDataSettingsCommand.h"
#include "framework/ui/IPrivacyPolicyCommand.h"
#include "framework/ui/UITemplateParts.h"

namespace engine {
class Injector;
}

namespace OrvexCore::Game::Views::UI {

// The privacy-policy and data-settings buttons of the info and settings windows ("<panel>/Privacy",
// "<panel>/DataSettings"): each is shown only when its command is bound (and, for data settings,
// available) and opens it.
class PrivacyButtons {
public:
    engine::Handle<engine::Button> privacy, dataSettings;
    API::IPrivacyPolicyCommand* privacyPolicyCommand = nullptr;
    API::IDataSettingsCommand* dataSettingsCommand = nullptr;

    void ReadTemplate(const UITemplateParts& parts, const std::string& panel);
    void Inject(engine::Injector& injector);
    void Init(std::function<void()> onClick);
};

}  // namespace OrvexCore::Game::Views::UI
