/*
 * Keeps the clock and coin count of one attempt and announces how it ends. Update ends it when
 * time runs out, and OnCoin when the last coin goes.
 */
#include "arcade/MazeRound.h"

#include "arcade/Coin.h"
#include "engine/runtime/Engine.h"

namespace arcade {

std::vector<Coin*> MazeRound::coins() const {
    std::vector<Coin*> left;
    for (const engine::Handle<Coin>& coin : coins_)
        if (coin && !coin->collected()) left.push_back(coin.get());
    return left;
}

void MazeRound::AddCoin(Coin& coin) {
    coins_.emplace_back(&coin);
    ++coinsLeft_;
    coin.Collected.Add([this](Coin&) { OnCoin(); });
}

void MazeRound::Begin(float seconds) {
    secondsLeft_ = seconds;
    // With no coins left the round stays stopped, so it ends neither way.
    running_ = coinsLeft_ > 0;
    won_ = false;
    lost_ = false;
}

void MazeRound::AddTime(float seconds) {
    // A won round stays won, but a lost one resumes with the added time.
    if (seconds <= 0.0f || won_) return;
    secondsLeft_ += seconds;
    lost_ = false;
    running_ = true;
    // The last coin may have been taken while the round was stopped.
    if (coinsLeft_ == 0) Win();
}

void MazeRound::OnCoin() {
    // A coin taken while the round stands still still counts, so that a revived round can be won.
    --coinsLeft_;
    ++coinsTaken_;
    CoinCollected.Invoke(coinsTaken_);
    if (running_ && coinsLeft_ == 0) Win();
}

void MazeRound::Win() {
    running_ = false;
    won_ = true;
    Won.Invoke();
}

void MazeRound::Update() {
    if (!running_) return;
    secondsLeft_ -= engine().time().deltaTime();
    if (secondsLeft_ > 0.0f) return;
    secondsLeft_ = 0.0f;
    // The state is settled before the event, so a listener can call AddTime and its revival is not
    // overwritten.
    running_ = false;
    lost_ = true;
    Lost.Invoke();
}

}  // namespace arcade
