#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "framework/controllers/TinyBehaviourArrange.h"
#include "framework/tools/BoundsMB.h"

namespace OrvexCore::Tools {

// Places the objects of its hierarchy that carry a BoundsMB by their declared boxes instead of fixed gaps.
// Subclasses compute the positions from the collected boxes.
class BoundsMBArrangeChildren : public Game::Behaviours::TinyBehaviourArrange {
public:
    engine::Vector3 start() const { return _start; }
    void SetStart(engine::Vector3 start) { _start = start; }
    engine::Vector3 gap() const { return _gap; }
    void SetGap(engine::Vector3 gap) { _gap = gap; }

    // The same layout as Validate, reached by a local move of each box over `durationPerChildren`.
    void ValidateWithAnimation(float durationPerChildren, engine::Ease ease);

protected:
    void ValidateInternal(bool animate) override;
    // One local position per collected box, in the order of _bounds.
    virtual const std::vector<engine::Vector3>& GetChildrenPositions() = 0;

    // Collects the active BoundsMB components of the hierarchy (this object's own included), in
    // hierarchy order, and their boxes.
    void Prepare();

    engine::Vector3 _start;
    engine::Vector3 _gap;
    std::vector<BoundsMB*> _boundsMb;
    std::vector<engine::Bounds> _bounds;
    std::vector<engine::Vector3> _result;
};

}  // namespace OrvexCore::Tools
