#include "game/bot/CheckInGuestsSkill.h"

#include "game/core/Messages.h"

namespace hotel {

std::vector<BotGoal> CheckInGuestsSkill::Propose(const BotSight& sight) {
    if (!sight.desk) return {};
    if (sight.message == Messages::NoAvailablePlaces) noPlaceSeenAt_ = sight.time;
    const bool guestsWait = sight.desk->guestAtDesk || sight.desk->guestsInLine > 0;
    const bool backingOff = sight.time - noPlaceSeenAt_ < tunables_.noPlaceBackoffSeconds;
    const float score = guestsWait && !backingOff ? tunables_.checkIn : tunables_.idle;
    return {BotGoal{name(), sight.desk->zone, score, tunables_.zoneArrive}};
}

}  // namespace hotel
