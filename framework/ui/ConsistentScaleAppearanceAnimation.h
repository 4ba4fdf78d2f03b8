#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace OrvexCore::Game::Views::UI {

// Pops a list of items in, one after another, by scaling each from 0 to 1.
class ConsistentScaleAppearanceAnimation : public engine::Behaviour {
public:
    float duration = 0.15f;
    engine::Ease ease = engine::Ease::OutQuad;
    std::vector<engine::Handle<engine::Transform>> items;

    void StartValues();
    void EndValues();
    void Do(engine::Sequence& sequence, bool reverse);
    engine::Sequence Do(bool reverse);
};

}  // namespace OrvexCore::Game::Views::UI
