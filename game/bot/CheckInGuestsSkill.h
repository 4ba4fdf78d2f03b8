#pragma once

#include "game/bot/BotSkill.h"
#include "game/bot/BotTunables.h"

namespace hotel {

// Stands in the desk's check-in square while a guest waits at the desk or in line, and waits there when
// there is nothing else to do. After the desk says there is no free place it leaves the guests be for a
// while, to earn and buy one.
class CheckInGuestsSkill : public BotSkill {
public:
    explicit CheckInGuestsSkill(const BotTunables::Skills& tunables) : tunables_(tunables) {}
    std::string_view name() const override { return "check in guests"; }
    std::vector<BotGoal> Propose(const BotSight& sight) override;

private:
    BotTunables::Skills tunables_;
};

}  // namespace hotel
