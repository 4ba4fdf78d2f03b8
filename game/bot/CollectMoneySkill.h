#pragma once

#include "game/bot/BotSkill.h"
#include "game/bot/BotTunables.h"

namespace hotel {

// Walks onto the pile of bills worth the most for the walk: bigger piles want more, nearer ones win ties.
class CollectMoneySkill : public BotSkill {
public:
    explicit CollectMoneySkill(const BotTunables::Skills& tunables) : tunables_(tunables) {}
    std::string_view name() const override { return "collect money"; }
    std::vector<BotGoal> Propose(const BotSight& sight) override;

private:
    BotTunables::Skills tunables_;
};

}  // namespace hotel
