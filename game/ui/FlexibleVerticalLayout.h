#pragma once

#include <vector>

#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
class Transform;
}

namespace hotel {

// A vertical list that grows as tall as its entries whenever entries are added or removed: each direct
// child adds its own height and one spacing, the last one included; padding is not counted.
class FlexibleVerticalLayout : public engine::VerticalLayoutGroup {
public:
    // Runs every layout pass; the height follows only a change of the set of children.
    void SetLayout() override;
    // Lays the children out and sets the height now.
    void OnTransformChildrenChanged();
    // The height the children ask for.
    float ChildrenHeight() const;

private:
    std::vector<engine::Transform*> _knownChildren;
};

}  // namespace hotel
