/*
 * Collects the declared boxes, asks the subclass for positions and moves the owners there, at once
 * or by tween. Prepare has to run before GetChildrenPositions, which reads _bounds; _boundsMb and
 * _bounds share their indexes.
 */
#include "framework/tools/BoundsMBArrangeChildren.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Tools {

void BoundsMBArrangeChildren::Prepare() {
    _bounds.clear();
    _result.clear();
    _boundsMb.clear();
    for (BoundsMB* box : gameObject().GetComponentsInChildren<BoundsMB>()) {
        // A disabled box enters neither list, so it takes up no room and keeps its position.
        if (!box->enabled()) continue;
        _boundsMb.push_back(box);
        _bounds.push_back(box->bounds());
    }
}

void BoundsMBArrangeChildren::ValidateInternal(bool) {
    Prepare();
    const std::vector<engine::Vector3>& positions = GetChildrenPositions();
    // Should a subclass return fewer positions than boxes, the remaining boxes stay where they
    // are.
    for (std::size_t i = 0; i < _boundsMb.size() && i < positions.size(); ++i) {
        _boundsMb[i]->transform().SetLocalPosition(positions[i]);
    }
}

void BoundsMBArrangeChildren::ValidateWithAnimation(float durationPerChildren, engine::Ease ease) {
    Prepare();
    const std::vector<engine::Vector3>& positions = GetChildrenPositions();
    for (std::size_t i = 0; i < _boundsMb.size() && i < positions.size(); ++i) {
        engine::Transform& child = _boundsMb[i]->transform();
        // Each box gets its own tween of the full duration; they are not chained one after
        // another.
        engine().tweens().LocalMove(child, positions[i], durationPerChildren).SetEase(ease).SetTarget(child);
    }
}

}  // namespace OrvexCore::Tools
