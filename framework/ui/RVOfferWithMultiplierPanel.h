#pragma once

#include "framework/haptics/IHapticService.h"
#include "framework/ui/RVOfferMultiplierBar.h"
#include "framework/ui/RVOfferPanel.h"

namespace OrvexCore::Game::Views::UI {

// The offer with a multiplier bar ("Bar"): the video pays the collected amount times the sector under the
// arrow when the player taps.
class RVOfferWithMultiplierPanel : public RVOfferPanel {
public:
    engine::Handle<RVOfferMultiplierBar> _multiplierBar;
    API::IMultiplierTickUISfxPlay* multiplierTickUISfxPlay = nullptr;
    API::IHapticService* hapticService = nullptr;
    int _collectedSC = 0;

    void Init(bool hideControls) override;
    void SetCollectedSoftCurrency(int amount) { _collectedSC = amount; }
    void SetMultiplier(float x);
    engine::Sequence AppearOfferAnimation(engine::Sequence* sequence = nullptr) override;
    engine::Sequence AppearContinueAnimation(engine::Sequence* sequence = nullptr) override;
    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void InjectMembers(engine::Injector& injector) override;
};

}  // namespace OrvexCore::Game::Views::UI
