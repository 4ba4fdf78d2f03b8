#pragma once

#include "framework/tools/BoundsMBArrangeChildren.h"

namespace OrvexCore::Tools {

// Lays the boxes edge to edge along one axis, with the gap between them.
class StraightBoundsMBArrangeChildren : public BoundsMBArrangeChildren {
public:
    void SetAxis(engine::Vector3 axis) { _axis = axis; }

protected:
    const std::vector<engine::Vector3>& GetChildrenPositions() override;

private:
    engine::Vector3 _axis = engine::Vector3::right();
};

}  // namespace OrvexCore::Tools
