#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/UITemplateParts.h"

namespace OrvexCore::Game::Ads {

// The question asked once before ads start: may ads and analytics use the player's data ("Card/Accept",
// "Card/Decline"). The card carries the answer; the consent keeps it.
class HouseAdConsentCard : public engine::Behaviour {
public:
    engine::Handle<engine::Button> _btnAccept;
    engine::Handle<engine::Button> _btnDecline;

    OrvexSignals::TheSignalBool onAnswer;

    void ReadTemplate(const Views::UI::UITemplateParts& parts) {
        _btnAccept = parts.Find<engine::Button>("Card/Accept");
        _btnDecline = parts.Find<engine::Button>("Card/Decline");
    }

protected:
    void Awake() override {
        if (_btnAccept) _btnAccept->onClick.Add([this] { onAnswer.Dispatch(true); });
        if (_btnDecline) _btnDecline->onClick.Add([this] { onAnswer.Dispatch(false); });
    }
};

}  // namespace OrvexCore::Game::Ads
