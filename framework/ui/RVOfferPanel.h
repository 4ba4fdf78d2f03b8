#pragma once

#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/CoreUIView.h"
#include "framework/ui/IButtonUiClickSfxPlayer.h"

namespace OrvexCore::Game::Levels {
class LevelManager;
}

namespace OrvexCore::Game::Views::UI {

// The offer "watch a video for something better, or decline": a video button ("RV", labels "RV/Top" and
// "RV/Bottom"), a continue button ("Continue") and a decline button ("NoThanks") that appears after a
// delay. Owners listen to the three click signals.
class RVOfferPanel : public CoreUIView {
public:
    engine::Handle<engine::Text> _txtRVTop, _txtRVBottom, _txtContinue, _txtNoThanks;
    engine::Handle<engine::Button> _btnRV, _btnContinue, _btnNoThanks;
    int _disableNoThanksDelayAfterLevel = -1;
    float _delayForNoThanksButtonAppear = 3.0f;

    Levels::LevelManager* levelManager = nullptr;
    API::IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;
    // The Ads section the decline delay comes from; the framework settings asset unless set.
    const Settings::GameCoreSettings::Ads* adsSettings = nullptr;

    OrvexSignals::TheSignal<> onRvClick, onContinueClick, onNoThanksClick;

    virtual void Init(bool hideControls);
    void SetInteractableRVButton(bool value);
    virtual engine::Sequence AppearAllAnimation(engine::Sequence* sequence = nullptr);
    virtual engine::Sequence AppearOfferAnimation(engine::Sequence* sequence = nullptr);
    virtual engine::Sequence AppearContinueAnimation(engine::Sequence* sequence = nullptr);
    void SwitchToContinueAnimation();
    // Whether the decline button waits its delay at the current level.
    bool DelaysNoThanks() const;

    void ReadTemplate(const UITemplateParts& parts) override;

    // How the offer's buttons come in (scale 1 over 0.3 s) and then call for a tap (an endless pulse);
    // windows around the offer bring in their own buttons the same way.
    engine::Tween PopIn(engine::Button& button);
    void Pulse(engine::Button& button);

protected:
    void InjectMembers(engine::Injector& injector) override;
    engine::Sequence Use(engine::Sequence* sequence);
    void AppendDeclineDelay(engine::Sequence& sequence);
    void PlayClick() {
        if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
    }
};

}  // namespace OrvexCore::Game::Views::UI
