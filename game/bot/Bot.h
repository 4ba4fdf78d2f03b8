#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "game/bot/BotChooser.h"
#include "game/bot/BotEyes.h"
#include "game/bot/BotHands.h"
#include "game/bot/BotSteering.h"
#include "game/bot/BotTunables.h"

namespace engine {
class ScriptedInput;
}

namespace hotel {

// The autoplay bot: a player in a component. Every few tenths of a second it looks at the screen and
// its skills choose a goal; every frame it steers the worker there with its thumb on the joystick and
// lets go on arrival, so that the zones under the worker do their work.
class Bot : public engine::Behaviour {
public:
    // The skills it plays with: checking guests in, buying places, collecting money.
    void Setup(std::shared_ptr<engine::ScriptedInput> input, const BotTunables& tunables);

    const BotChooser* chooser() const { return chooser_.get(); }
    const BotSteering* steering() const { return steering_.get(); }
    const BotSight& lastSight() const { return sight_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Think();

    BotTunables tunables_;
    std::unique_ptr<BotEyes> eyes_;
    std::unique_ptr<BotChooser> chooser_;
    std::unique_ptr<BotSteering> steering_;
    std::unique_ptr<BotHands> hands_;
    BotSight sight_;
    double nextThink_ = 0.0;
};

}  // namespace hotel
