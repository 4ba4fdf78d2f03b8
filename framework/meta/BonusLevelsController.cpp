/*
 * Decides on each Construct whether to prepare a bonus level that was already chosen, offer one in
 * a dialog, or show the run button. Accepting stores the level reference in the model and restarts
 * the running level; the next Construct recognises the bonus level by that reference, which stays
 * set until the level is won. The save record, keyed by bonus index, keeps which levels were
 * prompted and which were passed. Window, video and overlay callbacks may run after the controller
 * is gone, so they check _alive first.
 */
#include "framework/meta/BonusLevelsController.h"

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelsCollectionReader.h"
#include "framework/ui/LevelEndWindowController.h"
#include "framework/ui/TransitionOverlayManager.h"
#include "framework/ui/UIWindowFactory.h"

namespace OrvexCore::Game::Controllers {

namespace Signals = Misc::OCSgnl;

// The Restart and Win handlers capture this without an _alive check, so they must come off here.
// Entries no longer attached to their signal are skipped.
BonusLevelsController::~BonusLevelsController() {
    for (auto& subscription : _subscriptions)
        if (subscription && subscription->IsAddedToSignal()) subscription->Off();
}

// Members fetched with TryGet may stay null and are checked before use; null settings fall back to
// the defaults.
void BonusLevelsController::Inject(engine::Injector& injector) {
    ControllerInternal::Inject(injector);
    injector.TryGet(levelEndWindowController);
    injector.Get(model);
    injector.Get(levelManager);
    injector.TryGet(windowFactory);
    injector.TryGet(rvRunner);
    injector.Get(saveData);
    injector.TryGet(bonusLevelRunButton);
    injector.TryGet(transitionOverlayManager);
    injector.TryGet(_settings);
    injector.TryGet(_assets);
}

int BonusLevelsController::completedLevels() const {
    return levelManager ? levelManager->levelNumSaveProperty->value() : 0;
}

// Advances one index per interval. With startFrom 3 and interval 3, 2 completed levels give (2 - 3
// + 1) / 3 = 0 and 5 give 3 / 3 = 1. An interval of 0 is answered early because it would divide by
// zero.
int BonusLevelsController::GetBonusLevelIndexForCurrLevel() const {
    const int interval = settings().interval.value();
    if (interval == 0) return 0;
    return (completedLevels() - settings().startFrom.value() + 1) / interval;
}

// The startFrom test is needed besides the index range, because integer division truncates toward
// zero: with startFrom 3 and interval 3, 1 completed level gives -1 / 3 = 0, a valid index, while
// 1 + 1 >= 3 fails.
bool BonusLevelsController::IsBonusLevelAvailable() const {
    Levels::Level* running = levelFacade ? level() : nullptr;
    const int count = collection ? static_cast<int>(collection->levelsRef().size()) : 0;
    return running && running->storyLevel() && bonusLevelIndex >= 0 && bonusLevelIndex < count &&
           !saveData->value().IsPassed(bonusLevelIndex) &&
           completedLevels() + 1 >= settings().startFrom.value();
}

// Counts the level being played as completed + 1: with interval 3 the test passes at 2 completed
// levels (3 % 3 = 0) and fails at 3 (4 % 3 = 1). Interval 0 never prompts, and -1 skips the modulo
// test.
bool BonusLevelsController::IsTimeToPromptDialog() const {
    const int interval = settings().interval.value();
    bool multiple = false;
    if (interval == -1)
        multiple = true;
    else if (interval != 0)
        multiple = (completedLevels() + 1) % interval == 0;
    return multiple && !saveData->value().IsPrompted(bonusLevelIndex);
}

void BonusLevelsController::Construct() {
    if (!collection && _assets && !settings().collection.empty()) {
        const std::string key = "Levels/" + settings().collection;
        if (const nlohmann::json* asset = _assets->LoadNow(key))
            collection = Levels::LevelsCollectionReader::Read(*asset, settings().collection);
        // Reached both for a missing asset and for one the reader rejects. The collection stays
        // null, which counts as zero levels, so IsBonusLevelAvailable answers false.
        if (!collection)
            engine::Log::Error("Bonus levels collection '" + key + "' cannot be read; none is offered.");
    }
    // Must be set before the two queries below, since both read it.
    bonusLevelIndex = GetBonusLevelIndexForCurrLevel();
    // Brings the scale back to zero; ShowButton returns early while it is above zero.
    HideButton();
    const bool available = IsBonusLevelAvailable();
    const bool prompt = IsTimeToPromptDialog();
    if (available && !model->IsLevelGoingToBeBonus() && !prompt) ShowButton();
    model->isCurrLevelBonus = false;
    if (model->IsLevelGoingToBeBonus()) return PrepareBonusLevel();
    if (!available || !prompt) return;
    std::weak_ptr<int> alive = _alive;
    auto offer = [this, alive] {
        if (alive.expired()) return;
        // Recorded only when the offer is made, so a controller destroyed while the overlay is
        // still up does not use up the prompt.
        saveData->value().SetPrompted(bonusLevelIndex);
        RunDialog(0.2f);
    };
    Views::UI::TransitionOverlay* overlay =
        transitionOverlayManager ? transitionOverlayManager->overlay() : nullptr;
    // An active overlay postpones the offer until it has finished hiding.
    if (overlay && overlay->active())
        _subscriptions.push_back(overlay->hideComplete().Once(offer));
    else
        offer();
}

void BonusLevelsController::RunDialog(float delay) {
    if (!windowFactory) {
        engine::Log::Error("Bonus level offer needs a window factory.");
        return;
    }
    std::weak_ptr<int> alive = _alive;
    windowFactory->Create<Views::UI::BonusLevelWindow>(
        "BonusLevel",
        [this, alive, delay](Views::UI::BonusLevelWindow* created) {
            if (alive.expired()) return;
            _window = created;
            // Has to come before Show, because the window reads the flag while showing its
            // content.
            if (auto* basic = dynamic_cast<Views::UI::BasicBonusLevelWindow*>(created))
                basic->playThroughRV = settings().playThroughRV.value();
            created->Show(delay);
            created->onRvClick.Once([this, alive] {
                if (!alive.expired()) Rv();
            });
            created->onPlayClick.Once([this, alive] {
                if (!alive.expired()) Play();
            });
            created->onCancelClick.Once([this, alive] {
                if (!alive.expired()) Cancel();
            });
        },
        false);
}

void BonusLevelsController::Rv() {
    if (!rvRunner) return;
    auto result = rvRunner->TryRun("BonusLevel");
    std::weak_ptr<int> alive = _alive;
    // The click handler was attached with Once and is spent by now, so a retry needs a new one as
    // well as an enabled video button.
    auto again = [this, alive] {
        if (alive.expired() || !_window) return;
        _window->onRvClick.Once([this, alive] {
            if (!alive.expired()) Rv();
        });
        if (auto* basic = dynamic_cast<Views::UI::BasicBonusLevelWindow*>(_window.get()))
            if (basic->rvOfferPanel()) basic->rvOfferPanel()->SetInteractableRVButton(true);
    };
    // A video that cannot start or does not pay out leaves the offer open.
    if (!result) return again();
    result->onClose.Once([this, alive, result, again] {
        if (alive.expired()) return;
        if (result->isEarn)
            Play();
        else
            again();
    });
}

// An index outside the collection changes nothing. Otherwise the reference is stored and requested
// before the restart, so the reload finds both in place.
void BonusLevelsController::Play() {
    if (!collection || bonusLevelIndex < 0 ||
        bonusLevelIndex >= static_cast<int>(collection->levelsRef().size()))
        return;
    model->levelRefToPlay = collection->levelsRef()[static_cast<size_t>(bonusLevelIndex)];
    levelManager->RequestLevelToLoadNext(model->levelRefToPlay);
    if (Levels::Level* running = level()) running->Restart();
}

// When the dialog was opened from the run button, the button is already scaled up and ShowButton
// does nothing.
void BonusLevelsController::Cancel() {
    if (_window) _window->Hide(0.1f);
    ShowButton();
}

void BonusLevelsController::HideButton() {
    if (!bonusLevelRunButton) return;
    bonusLevelRunButton->gameObject().SetActive(false);
    bonusLevelRunButton->transform().SetLocalScale(engine::Vector3::zero());
}

void BonusLevelsController::ShowButton() {
    // A scale above zero means the button has already appeared; returning here avoids adding a
    // second click handler and a second set of tweens.
    if (!bonusLevelRunButton || bonusLevelRunButton->transform().localScale().x > 0.0f) return;
    Views::UI::BonusLevelRunButton& button = *bonusLevelRunButton;
    button.gameObject().SetActive(true);
    engine::TweenManager& tweens = button.engine().tweens();
    tweens.Scale(button.transform(), 1.0f, 0.5f).SetDelay(0.3f).SetEase(engine::Ease::OutBack);
    if (button._icon) {
        tweens.LocalRotate(button._icon->transform(), engine::Vector3(0, 0, 5.0f), 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(button.gameObject());
    }
    if (button._button) {
        std::weak_ptr<int> alive = _alive;
        button._button->onClick.Add([this, alive] {
            if (!alive.expired()) RunDialog(0.0f);
        });
    }
}

void BonusLevelsController::PrepareBonusLevel() {
    if (levelEndWindowController) levelEndWindowController->winWindowId = "LevelBonusWin";
    model->isCurrLevelBonus = true;
    if (!hub) return;
    // Requests the same reference on every restart, so a retry loads the bonus level again.
    _subscriptions.push_back(hub->Get<Signals::LevelSignals::Restart>().On([this](Levels::Level*) {
        if (model->levelRefToPlay) levelManager->RequestLevelToLoadNext(model->levelRefToPlay);
    }));
    // Clearing the reference lets the next Construct treat its level as a story level. Marking the
    // index passed makes IsBonusLevelAvailable refuse it from then on.
    _subscriptions.push_back(hub->Get<Signals::LevelSignals::Win>().On([this](Levels::Level*) {
        model->levelRefToPlay.reset();
        saveData->value().SetPassed(bonusLevelIndex);
    }));
}

}  // namespace OrvexCore::Game::Controllers
