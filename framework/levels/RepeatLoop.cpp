/*
 * Follows the story number on the first pass, then cycles through the loopable levels.
 */
#include "framework/levels/RepeatLoop.h"

#include "framework/format/NumberExtensions.h"
#include "framework/levels/LevelManager.h"

namespace OrvexCore::Game::Levels {

int RepeatLoop::GetIndex(LevelManager& manager) {
    const int n = manager.levelNumSaveProperty->value();
    if (manager.loop < 2) return n;
    const int length = manager.loopableCount();
    // Loops count from the end of the story: with 10 story levels and 7 loopable, number 12 gives
    // 9, which wraps to 2.
    const int index = Tools::NumberExtensions::Repeat(n + length - manager.count(), length);
    return Tools::NumberExtensions::Clamp(index, 0, length);
}

}  // namespace OrvexCore::Game::Levels
