/*
 * Guards the blend weight: NaN or infinity leaves the previous value in place.
 */
#include "engine/render/PostProcessVolume.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void PostProcessVolume::SetWeight(float weight) {
    if (std::isfinite(weight)) weight_ = Mathf::Clamp01(weight);
}

}  // namespace engine
