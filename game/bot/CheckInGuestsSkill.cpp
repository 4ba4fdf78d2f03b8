/*
 * Offers the desk's zone as a single goal and varies only its score: full while guests wait, idle
 * when none do or a recent lack of places still counts.
 */
#include "game/bot/CheckInGuestsSkill.h"

namespace hotel {

std::vector<BotGoal> CheckInGuestsSkill::Propose(const BotSight& sight) {
    if (!sight.desk) return {};
    const bool guestsWait = sight.desk->guestAtDesk || sight.desk->guestsInLine > 0;
    const bool backingOff = sight.time - sight.noFreePlaceSeenAt < tunables_.noPlaceBackoffSeconds;
    const float score = guestsWait && !backingOff ? tunables_.checkIn : tunables_.idle;
    return {BotGoal{name(), sight.desk->zone, score, tunables_.zoneArrive}};
}

}  // namespace hotel
