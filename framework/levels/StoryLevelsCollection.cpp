/*
 * Gives the two season queries a throwing base version, so they need not be pure virtual and
 * collections without seasons can still be instantiated.
 */
#include "framework/levels/StoryLevelsCollection.h"

#include <stdexcept>

namespace OrvexCore::Game::Levels {

int StoryLevelsCollection::GetSeasonIndex(int) const {
    throw std::logic_error("Override this method in inherit class.");
}

int StoryLevelsCollection::GetLevelIndexInSeason(int) const {
    throw std::logic_error("Override this method in inherit class.");
}

}  // namespace OrvexCore::Game::Levels
