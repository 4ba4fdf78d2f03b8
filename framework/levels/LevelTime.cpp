/*
 * Reads the engine clock for the level's timestamps and logs the four durations derived from them.
 * A span whose finish or end is not yet recorded runs up to now.
 */
#include "framework/levels/LevelTime.h"

#include "engine/events/Log.h"
#include "engine/time/Time.h"
#include "framework/format/TextFormatter.h"

namespace OrvexCore::Game::Levels {

// Without a clock every recorded moment is 0.
float LevelTime::Now() const {
    return clock_ ? static_cast<float>(clock_->time()) : 0.0f;
}

void LevelTime::Log() const {
    auto number = [](float value) { return Tools::TextFormatter::GeneralFormat(value); };
    engine::Log::Info("Level times: Play time till Finish: " + number(GetPlayTimeTillFinish()) +
                      ". Play time: " + number(GetPlayTime()) + ". Level time till Finish: " +
                      number(GetLevelTimeTillFinish()) + ". Level time: " + number(GetLevelTime()) + ".");
}

}  // namespace OrvexCore::Game::Levels
