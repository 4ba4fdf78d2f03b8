#pragma once

#include "engine/scene/Handle.h"
#include "framework/ui/LevelEndWindow.h"
#include "framework/ui/RVOfferPanel.h"

namespace OrvexCore::Game::Views::UI {

// The fail screen with a rewarded-video offer ("Offer"): its decline dispatches onClick (a restart), its
// continue restarts too; its video button is the owner's (onRvClick: skip the level when it paid out).
// Tapping is allowed only once the decline button could have appeared.
class LevelFailWindow : public LevelEndWindow {
public:
    engine::Handle<RVOfferPanel> _offer;
    // Whether a rewarded video can be offered; the ads feature sets it, without ads the offer is continue.
    bool rewardedVideoAvailable = true;

    OrvexSignals::TheSignal<> onRvClick;

    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void Init() override;
    void ShowContent(engine::Sequence& sequence) override;
};

}  // namespace OrvexCore::Game::Views::UI
