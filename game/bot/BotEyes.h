#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/bot/BotSight.h"

namespace engine {
class Engine;
}

namespace hotel {

class BalanceView;
class BuyZone;
class MessagePopup;
class MoneyStack;
class Player;
class Reception;

// Looks at the hotel the way a player looks at the screen: where the worker is, the bills lying about,
// the buy zones shown and the prices written on them, the desk and the guests at it, the balance label
// and the message on screen. It reads what is drawn, never the game's bookkeeping behind it.
class BotEyes {
public:
    explicit BotEyes(engine::Engine& engine) : engine_(&engine) {}

    BotSight Look();
    // Where the worker stands now, for steering between looks; false when there is no worker in sight.
    bool WorkerFeet(engine::Vector3& feet);

    // The number a label shows ("1250" reads 1250); 0 when it shows no number.
    static long ReadNumber(const std::string& label);

private:
    // Things come and go with purchases and guests; the list of what may be on screen is refreshed now
    // and then rather than on every look.
    void Rescan(double now);

    engine::Engine* engine_;
    double scannedAt_ = -1e9;
    double noFreePlaceSeenAt_ = -1e9;
    bool deskHasPaid_ = false;
    engine::Handle<Player> worker_;
    std::vector<engine::Handle<BalanceView>> balanceLabels_;
    std::vector<engine::Handle<MoneyStack>> piles_;
    std::vector<engine::Handle<BuyZone>> zones_;
    std::vector<engine::Handle<Reception>> desks_;
    std::vector<engine::Handle<MessagePopup>> messages_;
};

}  // namespace hotel
