/*
 * Declares the signals by which levels and level items tell others what happens to them. Each
 * signal is a class of its own, so a hub finds it by type, and its argument points to the sender.
 */
#pragma once

#include "framework/signals/SignalType.h"

#include "framework/signals/ASignal.h"

namespace OrvexCore::Game::Levels {
// Pointers need no more than these declarations, which lets Level.h include this header without a
// cycle.
class Level;
class LevelItem;
}  // namespace OrvexCore::Game::Levels

namespace OrvexCore::Game::Misc::OCSgnl {

// The life events of a level, dispatched on the level's hub.
struct LevelSignals {
    class Ready : public OrvexSignals::ASignal<Levels::Level*> {};
    class Play : public OrvexSignals::ASignal<Levels::Level*> {};
    class Finish : public OrvexSignals::ASignal<Levels::Level*> {};
    class Win : public OrvexSignals::ASignal<Levels::Level*> {};
    class Fail : public OrvexSignals::ASignal<Levels::Level*> {};
    class Next : public OrvexSignals::ASignal<Levels::Level*> {};
    class Restart : public OrvexSignals::ASignal<Levels::Level*> {};
    class Skip : public OrvexSignals::ASignal<Levels::Level*> {};
    class ReachedStage : public OrvexSignals::ASignal<Levels::Level*> {};
};
// The initializer registers the group during static initialization; being inline, the variable is
// one for the whole program.
inline const bool kLevelSignalsGroup = OrvexSignals::DeclareSignalGroup<LevelSignals>();

struct LevelItemSignals {
    class Destroy : public OrvexSignals::ASignal<Levels::LevelItem*> {};
};
inline const bool kLevelItemSignalsGroup = OrvexSignals::DeclareSignalGroup<LevelItemSignals>();

}  // namespace OrvexCore::Game::Misc::OCSgnl
