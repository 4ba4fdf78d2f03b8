#pragma once

#include "game/bot/BotSkill.h"
#include "game/bot/BotTunables.h"

namespace hotel {

// Buys the cheapest place on sale that the balance covers, by standing in its buy zone until it is gone;
// of those it covers, places guests stay in come first, and until a check-in has paid at the desk, only
// those.
class BuyPlaceSkill : public BotSkill {
public:
    explicit BuyPlaceSkill(const BotTunables::Skills& tunables) : tunables_(tunables) {}
    std::string_view name() const override { return "buy place"; }
    std::vector<BotGoal> Propose(const BotSight& sight) override;

private:
    BotTunables::Skills tunables_;
};

}  // namespace hotel
