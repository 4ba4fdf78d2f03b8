/*
 * Plugs a scripted player into a running engine. The constructor registers one scripted input and
 * listens for scene loads; each load of the hotel scene creates a game object carrying an observer
 * and a bot. The input and the tally belong to this object and not to the scene, so every new bot
 * and observer is set up with the same two.
 */
#include "game/bot/AutoPlay.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bot/Bot.h"
#include "game/bot/PlayObserver.h"
#include "game/core/SaveId.h"
#include "game/hotel/HotelGame.h"

namespace hotel {

namespace {
BotTunables LoadTunables(engine::Engine& engine) {
    BotTunables tunables;
    tunables.LoadFile(engine.AssetPath("Bot/Bot.json"));
    return tunables;
}
}  // namespace

AutoPlay::AutoPlay(engine::Engine& engine) : AutoPlay(engine, LoadTunables(engine)) {}

AutoPlay::AutoPlay(engine::Engine& engine, const BotTunables& tunables)
    : engine_(&engine), tunables_(tunables), input_(std::make_shared<engine::ScriptedInput>()) {
    engine.input().AddSource(input_);
    loadedToken_ = engine.sceneLoaded.Add([this](engine::Scene& scene) { OnSceneLoaded(scene); });
    // A hotel scene active before the listener was added is handled here, or no bot would join it.
    if (engine.activeScene().buildIndex() == HotelGame::HotelSceneIndex) OnSceneLoaded(engine.activeScene());
}

AutoPlay::~AutoPlay() {
    // The callback captures `this`, so it must not outlive the object.
    engine_->sceneLoaded.Remove(loadedToken_);
    engine_->input().RemoveSource(*input_);
}

void AutoPlay::StartPastTheTutorial(engine::Engine& engine) {
    engine.saves().Save<bool>(std::string(SaveId::IsTutorialPassed), true);
}

const PlayTally& AutoPlay::tally() {
    // Before the first hotel scene there is no observer, and the tally is returned as it stands.
    if (observer_) observer_->Refresh();
    return *tally_;
}

void AutoPlay::OnSceneLoaded(engine::Scene& scene) {
    if (scene.buildIndex() != HotelGame::HotelSceneIndex) return;
    engine::GameObject* player = engine_->CreateGameObject("AutoPlay");
    observer_ = player->AddComponent<PlayObserver>();
    observer_->Setup(tally_);
    bot_ = player->AddComponent<Bot>();
    bot_->Setup(input_, tunables_);
}

}  // namespace hotel
