#include "game/bot/BuyPlaceSkill.h"

#include <algorithm>

namespace hotel {

std::vector<BotGoal> BuyPlaceSkill::Propose(const BotSight& sight) {
    // Until a check-in has paid, money goes on nothing but a place for guests: the first bills spent on
    // storage would leave the hotel with no way to earn.
    const bool roomsWanted = sight.desk && !sight.deskHasPaid;
    std::vector<const BotSight::ForSale*> affordable;
    for (const BotSight::ForSale& zone : sight.forSale)
        if (zone.price > 0 && zone.price <= sight.balance && (zone.guestPlace || !roomsWanted))
            affordable.push_back(&zone);
    const auto distance = [&](const BotSight::ForSale* zone) {
        return engine::Vector3::Distance(sight.worker, zone->at);
    };
    // What earns comes first: a place guests stay in before a cheaper one that does not, so the first
    // bills never go on storage while no guest can be checked in.
    std::stable_sort(affordable.begin(), affordable.end(), [&](const auto* a, const auto* b) {
        if (a->guestPlace != b->guestPlace) return a->guestPlace;
        return a->price != b->price ? a->price < b->price : distance(a) < distance(b);
    });
    std::vector<BotGoal> goals;
    for (const BotSight::ForSale* zone : affordable)
        goals.push_back(
            BotGoal{name(), zone->at, tunables_.buyPlace, tunables_.zoneArrive, tunables_.buyPlaceKeep});
    return goals;
}

}  // namespace hotel
