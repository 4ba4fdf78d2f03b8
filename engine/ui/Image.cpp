/*
 * Keeps the fill origin among those the fill method has and the fill amount within 0..1.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/events/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    // Clamps the stored origin again: 3 under Radial360 becomes 1 under Horizontal.
    SetFillOrigin(fillOrigin_);
}

void Image::SetFillOrigin(int origin) {
    fillOrigin_ = Mathf::Clamp(origin, 0, OriginCount() - 1);
}

void Image::SetFillAmount(float amount) {
    if (!std::isfinite(amount)) {
        Log::Error("Image '" + name() + "': ignoring a non-finite fill amount");
        return;
    }
    fillAmount_ = Mathf::Clamp01(amount);
}

int Image::OriginCount() const {
    return fillMethod_ == FillMethod::Radial360 ? 4 : 2;
}

}  // namespace engine
