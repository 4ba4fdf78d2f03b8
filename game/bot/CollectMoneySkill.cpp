/*
 * Turns every pile that holds bills into a goal and returns them all, best value for the walk
 * first. The goal carries the plain score; the value per metre decides only the order.
 */
#include "game/bot/CollectMoneySkill.h"

#include <algorithm>

namespace hotel {

std::vector<BotGoal> CollectMoneySkill::Propose(const BotSight& sight) {
    struct Candidate {
        BotGoal goal;
        float value = 0.0f;
    };
    std::vector<Candidate> candidates;
    for (const BotSight::MoneyPile& pile : sight.money) {
        if (pile.bills <= 0) continue;
        // A score of 6 is worth 2 at 3 metres, and 3 at 1 metre, as the divisor stops at 2.
        const float distance = engine::Vector3::Distance(sight.worker, pile.at);
        const float score = std::min(tunables_.collectMoneyMax,
                                     tunables_.collectMoney + tunables_.collectMoneyPerBill * pile.bills);
        // Per metre walked, with a floor so that a pile underfoot does not outweigh every other.
        candidates.push_back(
            {BotGoal{name(), pile.at, score, tunables_.moneyArrive}, score / std::max(distance, 2.0f)});
    }
    // Stable, so piles of equal value keep the order in which they were seen.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
    std::vector<BotGoal> goals;
    for (const Candidate& c : candidates) goals.push_back(c.goal);
    return goals;
}

}  // namespace hotel
