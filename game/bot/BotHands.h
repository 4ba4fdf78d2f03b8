#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "game/bot/BotTunables.h"

namespace engine {
class ScriptedInput;
}

namespace hotel {

// The bot's fingers on the screen: a thumb on the floating joystick and a finger that taps. Everything the
// bot does to the game goes through these scripted touches, which reach the game in the next frame.
class BotHands {
public:
    BotHands(std::shared_ptr<engine::ScriptedInput> input, const BotTunables::Stick& tunables)
        : input_(std::move(input)), tunables_(tunables) {}

    // Holds the stick towards `direction` (x to the right, y up the screen); zero lifts the thumb.
    void Stick(engine::Vector2 direction, engine::Vector2 screenSize);
    // Presses and lifts a finger at a screen point (pixels, origin bottom-left); ignored while a tap is
    // still under way.
    void Tap(engine::Vector2 at);
    // Called once per frame after the bot's decisions: finishes a tap begun in an earlier frame.
    void EndFrame();
    bool thumbDown() const { return thumbDown_; }

private:
    std::shared_ptr<engine::ScriptedInput> input_;
    BotTunables::Stick tunables_;
    bool thumbDown_ = false;
    bool thumbMoved_ = false;
    engine::Vector2 base_;
    engine::Vector2 lastDirection_;
    int tapFrames_ = 0;
};

}  // namespace hotel
