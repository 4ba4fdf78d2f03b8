/*
 * Puts a rewarded-video result back to unpaid: the five signals are cleared first, then the
 * closing log line is subscribed anew, since clearing would remove it.
 */
#include "framework/ads/RVResultModel.h"

#include <string>

#include "engine/events/Log.h"

namespace OrvexCore::Game::Models {

void RVResultModel::Reset() {
    isEarn = false;
    earnAmount = -1;
    for (auto* signal : {&onRun, &onOpen, &onEarn, &onFail, &onClose}) signal->OffAll();
    onClose.On([this] {
        engine::Log::Info(std::string("RV closed. Earn: ") + (isEarn ? "True" : "False") +
                          ". Amount: " + std::to_string(earnAmount));
    });
}

}  // namespace OrvexCore::Game::Models
