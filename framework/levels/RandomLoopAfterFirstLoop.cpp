/*
 * Picks the level index from the saved level number, the last played index and the last result.
 * The first pass follows the story; later passes draw at random after a win and repeat after a
 * loss. The choice is saved each time, as the next call compares against it.
 */
#include "framework/levels/RandomLoopAfterFirstLoop.h"

#include "engine/events/Log.h"
#include "framework/format/NumberExtensions.h"
#include "framework/levels/LevelManager.h"

namespace OrvexCore::Game::Levels {

int RandomLoopAfterFirstLoop::GetIndex(LevelManager& manager) {
    const int n = manager.levelNumSaveProperty->value();
    const int loopable = manager.loopableCount();
    const int previous = manager.levelPrevPlayedIndex->value();
    int index = 0;
    if (manager.loop < 2) {
        // A number past the end stays on the last level: with 10 levels, 12 gives 9.
        index = Tools::NumberExtensions::Clamp(n, 0, manager.count() - 1);
        manager.selectedRandomLevel = false;
    } else if (loopable < 2) {
        // One loopable level is all there is to replay.
        index = 0;
        manager.selectedRandomLevel = false;
    } else if (manager.levelPrevPlayedIndexWin->value() || previous < 0 || previous >= loopable) {
        // A previous index outside the list (a shorter collection since) cannot be replayed: draw anew.
        bool found = false;
        // At least two levels are loopable here, so a different one exists; the cap keeps an
        // unlucky run of draws from looping forever.
        for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
            index = manager.random().Range(0, loopable);
            found = index != previous;
        }
        if (!found) {
            engine::Log::Error("Can't leave while loop!");
            index = 0;
        }
        manager.selectedRandomLevel = true;
    } else {
        index = previous;
    }
    manager.levelPrevPlayedIndex->SetValue(index);
    return index;
}

}  // namespace OrvexCore::Game::Levels
