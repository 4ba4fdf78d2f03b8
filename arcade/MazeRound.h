#pragma once

#include <vector>

#include "arcade/MazeLevel.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace arcade {

class Coin;

// One go at a maze: the coins left and the time left. Taking the last coin in time wins; the time
// running out first loses. The clock runs on game time from Begin until the round ends.
class MazeRound : public engine::Behaviour {
public:
    // The maze being played, as its level gave it.
    MazeLevel maze;

    engine::Event<> Won;
    engine::Event<> Lost;
    engine::Event<int> CoinCollected;

    void AddCoin(Coin& coin);
    // The coins not yet taken.
    std::vector<Coin*> coins() const;
    void Begin(float seconds);
    // More time, as a revive gives it; a lost round goes on.
    void AddTime(float seconds);

    bool running() const { return running_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }
    int coinsLeft() const { return coinsLeft_; }
    int coinsTaken() const { return coinsTaken_; }
    float secondsLeft() const { return secondsLeft_; }

protected:
    void Update() override;

private:
    void OnCoin();
    void Win();

    std::vector<engine::Handle<Coin>> coins_;
    int coinsLeft_ = 0;
    int coinsTaken_ = 0;
    float secondsLeft_ = 0.0f;
    bool running_ = false;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace arcade
