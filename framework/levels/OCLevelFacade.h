#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "framework/levels/Level.h"

namespace OrvexCore::Game::Levels {

// How level-bound controllers reach the running level: the facade on the level's root object.
class OCLevelFacade : public engine::Component {
public:
    Level* level() const {
        if (!level_) level_ = GetComponent<Level>();
        return level_.get();
    }

private:
    mutable engine::Handle<Level> level_;
};

}  // namespace OrvexCore::Game::Levels
