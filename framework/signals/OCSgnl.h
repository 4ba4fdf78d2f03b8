#pragma once

#include <string>

#include "framework/signals/ASignal.h"

// The framework's own signal groups. OCSgnl is a namespace so that each feature can add its group beside
// the types its signals carry; the groups here carry nothing or plain values.
namespace OrvexCore::Game::Misc::OCSgnl {

struct ITransitionOverlaySignals {
    class ShowStart : public OrvexSignals::ASignal<> {};
    class ShowComplete : public OrvexSignals::ASignal<> {};
    class HideStart : public OrvexSignals::ASignal<> {};
    class HideComplete : public OrvexSignals::ASignal<> {};
};
inline const bool kITransitionOverlaySignalsGroup =
    OrvexSignals::DeclareSignalGroup<ITransitionOverlaySignals>();

struct UserSettingsSignals {
    class SwitchMusic : public OrvexSignals::ASignal<bool> {};
    class SwitchSounds : public OrvexSignals::ASignal<bool> {};
    class SwitchHaptic : public OrvexSignals::ASignal<bool> {};
};
inline const bool kUserSettingsSignalsGroup = OrvexSignals::DeclareSignalGroup<UserSettingsSignals>();

struct ReviveSignals {
    class Apply : public OrvexSignals::ASignal<> {};
    class Cancel : public OrvexSignals::ASignal<> {};
};
inline const bool kReviveSignalsGroup = OrvexSignals::DeclareSignalGroup<ReviveSignals>();

struct BoosterSignals {
    class Earn : public OrvexSignals::ASignal<std::string> {};
    class Run : public OrvexSignals::ASignal<std::string> {};
};
inline const bool kBoosterSignalsGroup = OrvexSignals::DeclareSignalGroup<BoosterSignals>();

struct UpgradesSignals {
    class UpgradeIsAvailable : public OrvexSignals::ASignal<> {};
    class UpgradeIsNotAvailable : public OrvexSignals::ASignal<> {};
};
inline const bool kUpgradesSignalsGroup = OrvexSignals::DeclareSignalGroup<UpgradesSignals>();

}  // namespace OrvexCore::Game::Misc::OCSgnl
