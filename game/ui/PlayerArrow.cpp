#include "game/ui/PlayerArrow.h"

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace hotel {

void PlayerArrow::ReceiveDestination() {
    _target.Reset();
    Hide();
}

void PlayerArrow::Update() {
    engine::Transform* target = _target.get();
    if (!target || !Model) return;
    engine::Transform& arrow = Model->transform();
    const engine::Vector3 from = arrow.position();
    const engine::Vector3 to = target->position();
    // The arrow lies on the ground: it turns about the vertical only, so a target on another storey
    // does not tip it over.
    const engine::Vector3 level{to.x, from.y, to.z};
    if (_lookAt && engine::Vector3::Distance(level, from) > 1e-4f) arrow.LookAt(level);
    if (engine::Vector3::Distance(from, to) < _hideDistance)
        Hide();
    else
        Show();
}

}  // namespace hotel
