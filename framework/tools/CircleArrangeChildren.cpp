/*
 * Puts each child on a circle in the arranger's local xz plane, turns it, then adds random noise.
 * The position and the rotation are set afresh before the noise is added, so repeated passes do
 * not pile it up. The alignment is taken from the position before its jiggle.
 */
#include "framework/tools/CircleArrangeChildren.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "framework/format/NumberExtensions.h"

namespace OrvexCore::Tools {

using engine::Quaternion;
using engine::Vector3;

namespace {
// Compared with a squared length, so it stands for a range of about 0.00001.
constexpr float kNoJiggle = 1e-10f;
}

void CircleArrangeChildren::ValidateInternal(bool) {
    engine::Transform& self = transform();
    const int count = self.childCount();
    // Leaves before 360 would be divided by a count of zero.
    if (count == 0) return;
    // In degrees: four children with _equalStep are 90 apart. _step and _reverse count only when
    // _equalStep is off.
    const float step = _equalStep ? 360.0f / static_cast<float>(count) : (_reverse ? -_step : _step);
    for (int i = 0; i < count; ++i) {
        engine::Transform& child = *self.GetChild(i);
        const float angle = (_angleOffset + step * static_cast<float>(i)) * engine::Mathf::Deg2Rad;
        // Sine feeds x and cosine z, so with radius 2 and no offset, 0 degrees gives (0, 0, 2) and
        // 90 degrees gives (2, 0, 0).
        child.SetLocalPosition(
            {std::sin(angle) * _radius + _offset.x, _offset.y, std::cos(angle) * _radius + _offset.z});
        switch (_align) {
            case Align::None:
                child.SetLocalRotation(Quaternion::identity());
                break;
            case Align::Out:
                child.SetLocalRotation(Quaternion::LookRotation(self.position() - child.position()));
                break;
            case Align::In:
                child.SetLocalRotation(Quaternion::LookRotation(child.position() - self.position()));
                break;
        }
        if (_offsetJiggle.sqrMagnitude() >= kNoJiggle)
            child.SetLocalPosition(child.localPosition() + Jiggle(_offsetJiggle));
        // Has to follow the switch, because it adds to the rotation set there.
        if (_anglesJiggle.sqrMagnitude() >= kNoJiggle) {
            child.SetLocalEulerAngles(child.localEulerAngles() + Jiggle(_anglesJiggle));
        }
    }
}

Vector3 CircleArrangeChildren::Jiggle(Vector3 range) {
    engine::Random& random = engine().random();
    // A braced list is evaluated left to right, so x, y and z use the generator in that order.
    return {NumberExtensions::RandomFromNegative(range.x, random),
            NumberExtensions::RandomFromNegative(range.y, random),
            NumberExtensions::RandomFromNegative(range.z, random)};
}

}  // namespace OrvexCore::Tools
