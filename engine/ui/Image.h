#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn in its rectangle, whole or partly filled (progress bars and radial timers).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins per method; fillOrigin holds one of these as an int.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteId) { sprite_ = std::move(spriteId); }
    Type type() const { return type_; }
    void SetType(Type value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    // Keeps the fill origin valid for the new method.
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    // Clamped to the origins of the current fill method.
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a non-finite amount is refused (logged).
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

private:
    int OriginCount() const;

    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
