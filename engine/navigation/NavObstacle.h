#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes a box around its object something agents walk around, while the object is active. The box is
// taken where the object stands when it becomes active.
class NavObstacle : public Component {
public:
    Vector3 center() const { return center_; }
    Vector3 size() const { return size_; }
    // In the object's own space: the box turns and scales with it, and agents avoid its upright bounds.
    void SetBox(Vector3 localCenter, Vector3 size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();

    Vector3 center_;
    Vector3 size_ = Vector3::one();
    int id_ = -1;
};

}  // namespace engine
