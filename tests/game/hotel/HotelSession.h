#pragma once

#include "game/core/SaveId.h"

#include "game/core/PlaceSave.h"

#include <optional>

#include <initializer_list>

#include "game/economy/MoneyNode.h"
#include "game/economy/MoneyStack.h"
#include "game/places/Place.h"

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Player.h"
#include "game/economy/Balance.h"
#include "game/hotel/HotelGame.h"

namespace hotel::testing {

// The real game, headless: start-up scene, then the hotel scene, the worker steered through the floating
// joystick by scripted touches. The save file lives in memory and outlives the game, so a second Launch is
// a restart of the app on the same device.
class HotelSession {
public:
    explicit HotelSession(
        std::shared_ptr<engine::MemorySaveBackend> device = std::make_shared<engine::MemorySaveBackend>(),
        std::string assets = std::string(HOTEL_SOURCE_DIR) + "/assets")
        : device_(std::move(device)), assets_(std::move(assets)) {}

    void Launch() {
        driver_.reset();
        game_.reset();
        engine_.reset();
        engine::EngineConfig config;
        config.seed = 11;
        config.assetsRoot = assets_;
        config.saveBackend = device_;
        engine_ = std::make_unique<engine::Engine>(config);
        input_ = std::make_shared<engine::ScriptedInput>();
        engine_->input().AddSource(input_);
        game_ = std::make_unique<HotelGame>(*engine_);
        driver_ = std::make_unique<engine::HeadlessDriver>(*engine_);
        game_->Start();
        driver_->RunUntil([this] { return engine_->activeScene().name() == "Hotel"; }, 1200);
        driver_->Step(2);
    }

    engine::Engine& engine() { return *engine_; }
    engine::HeadlessDriver& driver() { return *driver_; }
    Player& worker() { return *engine_->FindObjectOfType<Player>(); }
    float balance() { return worker()._balance ? worker()._balance->Amount() : -1.0f; }
    engine::Vector3 feet() { return worker().transform().position(); }

    // Walks the worker to `target` (on the floor plane) under the joystick, then lets go; false if it
    // did not get within `within` in `maxSeconds`.
    bool WalkTo(engine::Vector3 target, float within = 0.4f, double maxSeconds = 20) {
        const engine::Vector2 base{540, 500};
        input_->Press(0, base);
        driver_->Step();
        const int frames = static_cast<int>(maxSeconds * 60);
        bool arrived = false;
        for (int i = 0; i < frames; ++i) {
            engine::Vector3 to = target - feet();
            to.y = 0;
            if (to.magnitude() <= within) {
                arrived = true;
                break;
            }
            engine::Vector3 d = to.normalized();
            input_->Move(0, {base.x + d.x * 100.0f, base.y + d.z * 100.0f});
            driver_->Step();
        }
        input_->Release(0);
        driver_->Step();
        return arrived;
    }

    void Wait(double seconds) { driver_->RunSeconds(seconds); }

    // A finger tap at a screen point (pixels, origin bottom-left).
    void Tap(engine::Vector2 at) {
        input_->Press(1, at);
        driver_->Step();
        input_->Release(1);
        driver_->Step();
    }
    // A tap on the middle of a screen element.
    void Tap(const engine::RectTransform& element) { Tap(element.screenRect().center()); }

    // Holds the stick fully towards (x, z) for `seconds` and returns the distance walked meanwhile (the
    // first frames of the press are left out, so only steady walking is measured).
    float Walk(engine::Vector3 direction, double seconds) {
        const engine::Vector2 base{540, 500};
        input_->Press(0, base).Wait().Move(0, {base.x + direction.x * 100.0f, base.y + direction.z * 100.0f});
        driver_->Step(3);
        engine::Vector3 from = feet();
        driver_->RunSeconds(seconds);
        engine::Vector3 to = feet();
        input_->Release(0);
        driver_->Step();
        to.y = from.y = 0;
        return engine::Vector3::Distance(from, to);
    }

private:
    std::shared_ptr<engine::MemorySaveBackend> device_;
    std::string assets_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::ScriptedInput> input_;
    std::unique_ptr<HotelGame> game_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

// The place of the scene with this identifier (active or not), or null.
inline Place* FindPlace(engine::Engine& engine, const std::string& id) {
    for (Place* place : engine.FindObjectsOfType<Place>(true))
        if (place->Id() == id) return place;
    return nullptr;
}

// A save device holding an earlier session's progress: the tutorial passed, these places bought, and a
// balance when one is given (with none saved the starting bills are laid out).
inline std::shared_ptr<engine::MemorySaveBackend> EarlierProgress(
    std::initializer_list<const char*> bought = {}, std::optional<float> balance = {}) {
    auto device = std::make_shared<engine::MemorySaveBackend>();
    engine::SaveStore saves(device, "SaveFile.json");
    saves.Save<bool>(std::string(SaveId::IsTutorialPassed), true);
    if (balance) saves.Save<float>(std::string(SaveId::Balance), *balance);
    for (const char* id : bought) saves.Save(id, PlaceSave{true, 0});
    return device;
}

// The money lying on a pile now.
inline float PileValue(const MoneyStack& pile) {
    float total = 0;
    for (const auto& node : pile.MoneyModels())
        if (node) total += node->Amount();
    return total;
}

// From the worker's start around the desk's west end into the check-in zone behind it.
inline bool WalkBehindTheDesk(HotelSession& session) {
    return session.WalkTo({-3, 0, -1}) && session.WalkTo({-3, 0, 3.4f}) && session.WalkTo({0, 0, 3.4f}, 0.3f);
}

}  // namespace hotel::testing
