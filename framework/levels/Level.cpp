/*
 * Keeps a level's progress flags and turns its life calls into signals on the hub, each carrying
 * the level itself. Finish, Win and Fail set their flags before dispatching, so listeners read the
 * new state. Win and Fail share one completed flag: whichever comes first blocks the other until a
 * revive signal clears it. With no hub the flags still change, but nothing is dispatched.
 */
#include "framework/levels/Level.h"

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/signals/OCSgnl.h"

namespace OrvexCore::Game::Levels {

namespace OCSgnl = Misc::OCSgnl;

void Level::Initialize() {
    // A second run would dispatch Ready again and overwrite the only handle to the first revive
    // subscription, which OnDestroy could then no longer remove.
    if (started_) return;
    started_ = true;
    DispatchSignal<OCSgnl::LevelSignals::Ready>();
    if (!hub) return;
    reviveCallback_ = hub->Get<OCSgnl::ReviveSignals::Apply>().On([this] {
        completed_ = false;
        failed_ = false;
    });
}

void Level::Play() {
    DispatchSignal<OCSgnl::LevelSignals::Play>();
}

void Level::Finish() {
    if (finished_) return;
    finished_ = true;
    won_ = true;
    DispatchSignal<OCSgnl::LevelSignals::Finish>();
}

void Level::Win() {
    if (completed_) return;
    completed_ = true;
    won_ = true;
    DispatchSignal<OCSgnl::LevelSignals::Win>();
}

void Level::Fail() {
    if (completed_) return;
    completed_ = true;
    failed_ = true;
    DispatchSignal<OCSgnl::LevelSignals::Fail>();
}

void Level::Next() {
    DispatchSignal<OCSgnl::LevelSignals::Next>();
}
void Level::Restart() {
    DispatchSignal<OCSgnl::LevelSignals::Restart>();
}
void Level::Skip() {
    DispatchSignal<OCSgnl::LevelSignals::Skip>();
}

void Level::SetStage(const ILevelStage& stage) {
    if (currentStage_ && currentStage_->id() == stage.id()) {
        engine::Log::Error("Same stage's id.");
        return;
    }
    currentStage_.emplace(stage.id());
}

void Level::ReachedStage(const ILevelStage& stage) {
    SetStage(stage);
    DispatchSignal<OCSgnl::LevelSignals::ReachedStage>();
}

void Level::AdoptHub(OrvexSignals::SignalHub& levelHub) {
    hub = &levelHub;
    ownHub_.reset();
    // The hub comes in as a plain reference, so its shared owner is found by address among the
    // parent's subs. A hub without a parent leaves `ownHub_` empty, and OnDestroy then has nothing
    // to detach.
    if (OrvexSignals::SignalHub* parent = levelHub.parent()) {
        for (const auto& sub : parent->subs())
            if (sub.get() == &levelHub) ownHub_ = sub;
    }
}

Models::StepModel& Level::stepModel() {
    if (!stepModel_) stepModel_ = std::make_unique<Models::StepModel>();
    return *stepModel_;
}

LevelVisualBounds* Level::visualBounds() {
    // The flag also remembers a failed search, so a level without the component is searched only
    // once.
    if (!lookedUp_[0]) {
        lookedUp_[0] = true;
        visualBounds_ = gameObject().GetComponentInChildren<LevelVisualBounds>(true);
    }
    return visualBounds_.get();
}

LevelSeasonInfo* Level::seasonInfo() {
    if (!lookedUp_[1]) {
        lookedUp_[1] = true;
        seasonInfo_ = GetComponent<LevelSeasonInfo>();
    }
    return seasonInfo_.get();
}

LevelBossInfo* Level::bossInfo() {
    if (!lookedUp_[2]) {
        lookedUp_[2] = true;
        bossInfo_ = GetComponent<LevelBossInfo>();
    }
    return bossInfo_.get();
}

void Level::OnDestroy() {
    // The revive handler captures this level, so it has to leave the signal before the level goes.
    if (reviveCallback_ && reviveCallback_->IsAddedToSignal()) reviveCallback_->Off();
    reviveCallback_.reset();
    if (ownHub_ && ownHub_->parent()) ownHub_->parent()->RemoveSub(*ownHub_);
    hub = nullptr;
    CoreView::OnDestroy();
}

}  // namespace OrvexCore::Game::Levels
