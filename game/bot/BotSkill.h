#pragma once

#include <string_view>
#include <vector>

#include "game/bot/BotGoal.h"
#include "game/bot/BotSight.h"

namespace hotel {

// One thing the bot knows how to do in the hotel (collect money, check guests in, buy places, and later
// serve requests, clean, hire, shop, follow the tutorial). Each look at the screen, every skill says what
// it would do now and how much it wants to; the chooser takes the strongest.
class BotSkill {
public:
    virtual ~BotSkill() = default;
    virtual std::string_view name() const = 0;
    // The goals this skill would pursue given what is on screen, the one it prefers first; the chooser
    // passes over those it has put aside.
    virtual std::vector<BotGoal> Propose(const BotSight& sight) = 0;
};

}  // namespace hotel
