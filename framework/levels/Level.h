#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/InterfaceList.h"
#include "engine/scene/Handle.h"
#include "framework/controllers/CoreView.h"
#include "framework/levels/LevelBossInfo.h"
#include "framework/levels/LevelSeasonInfo.h"
#include "framework/levels/LevelSignals.h"
#include "framework/levels/LevelStage.h"
#include "framework/levels/LevelVisualBounds.h"
#include "framework/levels/StepModel.h"
#include "framework/signals/SignalHub.h"

namespace OrvexCore::Game::Levels {

// The root of a running level: its life flags and the life events it dispatches on its hub. The game's
// code and the level windows call Play, Win, Fail, Next and the rest; the level manager initializes it
// once the level's context is filled.
class Level : public Views::CoreView {
public:
    using Interfaces = engine::InterfaceList<Views::IView>;

    bool _storyLevel = true;
    std::string _levelName;

    void Initialize();
    void Play();
    void Finish();
    void Win();
    void Fail();
    void Next();
    void Restart();
    void Skip();
    void SetStage(const ILevelStage& stage);
    void ReachedStage(const ILevelStage& stage);

    bool storyLevel() const { return _storyLevel; }
    const std::string& levelName() const { return _levelName; }
    Models::StepModel& stepModel();
    LevelVisualBounds* visualBounds();
    LevelSeasonInfo* seasonInfo();
    LevelBossInfo* bossInfo();
    const ILevelStage* currentStage() const { return currentStage_ ? &*currentStage_ : nullptr; }
    bool started() const { return started_; }
    bool finished() const { return finished_; }
    bool completed() const { return completed_; }
    bool won() const { return won_; }
    bool failed() const { return failed_; }

    // The level's own hub, a child of the scene's, made by its installer and dropped with the level.
    void AdoptHub(OrvexSignals::SignalHub& levelHub);

protected:
    void OnDestroy() override;

private:
    template <class S>
    void DispatchSignal() {
        if (hub) hub->Get<S>().Dispatch(this);
    }

    std::unique_ptr<Models::StepModel> stepModel_;
    engine::Handle<LevelVisualBounds> visualBounds_;
    engine::Handle<LevelSeasonInfo> seasonInfo_;
    engine::Handle<LevelBossInfo> bossInfo_;
    bool lookedUp_[3] = {false, false, false};
    std::optional<LevelStage> currentStage_;
    bool started_ = false;
    bool finished_ = false;
    bool completed_ = false;
    bool won_ = false;
    bool failed_ = false;
    // Kept with the level, so that the hub outlives a scene hub that goes first.
    std::shared_ptr<OrvexSignals::SignalHub> ownHub_;
    OrvexSignals::SignalHub::NoArgCallbackPtr reviveCallback_;
};

}  // namespace OrvexCore::Game::Levels
