#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/LevelFailWindow.h"

namespace OrvexCore::Game::Views::UI {

// A fail screen with skip and revive offers. With revive enabled the offer's paid-out video revives the
// player (the owner reads `reviveEnabled` on onRvClick); with skipping enabled too, a separate skip
// button ("Content/Offer/Skip") pops in after the offer and then pulses, and dispatches onSkipClick. Both
// flags come from the template and may be changed by the owner until the window shows.
class LevelDarkFailWindow : public LevelFailWindow {
public:
    engine::Handle<engine::Button> _btnSkip;
    bool reviveEnabled = false;
    bool skipEnabled = false;

    OrvexSignals::TheSignal<> onSkipClick;

    void ReadTemplate(const UITemplateParts& parts) override;
    bool showsSkipButton() const { return reviveEnabled && skipEnabled && _btnSkip && _offer; }

protected:
    void Init() override;
    void ShowContent(engine::Sequence& sequence) override;
};

}  // namespace OrvexCore::Game::Views::UI
