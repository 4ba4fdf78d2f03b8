#include "game/bot/BotHands.h"

#include "engine/input/ScriptedInput.h"

namespace hotel {

namespace {
// Below this the direction has not changed enough to move the thumb again.
constexpr float kSameDirection = 0.02f;
}  // namespace

void BotHands::Stick(engine::Vector2 direction, engine::Vector2 screenSize) {
    if (!input_) return;
    const bool wanted = direction.magnitude() > 1e-3f;
    if (!wanted) {
        if (thumbDown_) input_->Release(tunables_.stickPointer);
        thumbDown_ = false;
        return;
    }
    if (!thumbDown_) {
        // The press lands first and the thumb moves in the frames after, as a finger does, so the stick
        // takes the press before it is pushed.
        base_ = {screenSize.x * tunables_.pressX, screenSize.y * tunables_.pressY};
        input_->Press(tunables_.stickPointer, base_);
        thumbDown_ = true;
        thumbMoved_ = false;
        return;
    }
    const engine::Vector2 to = direction.normalized();
    if (thumbMoved_ && (to - lastDirection_).magnitude() < kSameDirection) return;
    input_->Move(tunables_.stickPointer, base_ + to * tunables_.reach);
    lastDirection_ = to;
    thumbMoved_ = true;
}

void BotHands::Tap(engine::Vector2 at) {
    if (!input_ || tapFrames_ > 0) return;
    input_->Press(tunables_.tapPointer, at);
    tapFrames_ = 1;
}

void BotHands::EndFrame() {
    if (!input_ || tapFrames_ == 0) return;
    if (tapFrames_++ < 2) return;
    input_->Release(tunables_.tapPointer);
    tapFrames_ = 0;
}

}  // namespace hotel
