#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Handle.h"
#include "framework/controllers/CoreView.h"

namespace engine {
class MeshRenderer;
}

namespace OrvexCore::Game::Levels {

class Level;

// Base of the things placed in a level: knows its level and the box its shapes occupy, and destroys itself
// with a signal.
class LevelItem : public Views::CoreView {
public:
    // The nearest level above the item, looked up once.
    Level* level();
    // The box of a bounds component on the item, else of the shapes under it; computed while empty.
    const engine::Bounds& bounds();
    engine::Bounds GetBounds(bool cached, const std::vector<const engine::MeshRenderer*>& except = {});
    void CacheBounds(const std::vector<const engine::MeshRenderer*>& except = {});
    void Destroy(float delay) override;

protected:
    LevelItem() = default;

    engine::Bounds _cachedBounds;
    engine::Handle<Level> _cachedLevel;

private:
    engine::Bounds Compute(const std::vector<const engine::MeshRenderer*>& except) const;
    bool levelLookedUp_ = false;
};

}  // namespace OrvexCore::Game::Levels
