#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace OrvexCore::Game::Views::UI {

// How one item of a consistent-scale appearance pops in: after a pause, or not at all.
class ConsistentScaleAppearanceAnimationItem : public engine::Component {
public:
    float delayBeforeAppear = 0.0f;
    std::function<bool()> doNotAppearIf;
};

}  // namespace OrvexCore::Game::Views::UI
