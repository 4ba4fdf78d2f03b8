#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/bot/BotTunables.h"
#include "game/bot/PlayTally.h"

namespace engine {
class Engine;
class Scene;
class ScriptedInput;
}  // namespace engine

namespace hotel {

class Bot;
class PlayObserver;

// Lets the bot play a running game: each time the hotel scene loads, a bot and an observer join it, the
// bot's touches coming from a scripted input added to the engine's input beside the device's own.
class AutoPlay {
public:
    // The bot plays as assets/Bot/Bot.json says.
    explicit AutoPlay(engine::Engine& engine);
    AutoPlay(engine::Engine& engine, const BotTunables& tunables);
    ~AutoPlay();
    AutoPlay(const AutoPlay&) = delete;
    AutoPlay& operator=(const AutoPlay&) = delete;

    // The hotel has no tutorial scene yet and opens to guests only for a player past it: a bot run's
    // throwaway save starts there. Call before the game starts.
    static void StartPastTheTutorial(engine::Engine& engine);

    // The tally so far, brought up to date.
    const PlayTally& tally();
    Bot* bot() const { return bot_.get(); }

private:
    void OnSceneLoaded(engine::Scene& scene);

    engine::Engine* engine_;
    BotTunables tunables_;
    std::shared_ptr<engine::ScriptedInput> input_;
    std::shared_ptr<PlayTally> tally_ = std::make_shared<PlayTally>();
    engine::EventToken loadedToken_;
    engine::Handle<Bot> bot_;
    engine::Handle<PlayObserver> observer_;
};

}  // namespace hotel
