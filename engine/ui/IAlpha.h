#pragma once

namespace engine {

// Something whose opacity can be read and faded (canvas groups, images, texts); tweens drive it.
class IAlpha {
public:
    virtual ~IAlpha() = default;
    virtual float alpha() const = 0;
    virtual void SetAlpha(float value) = 0;
};

}  // namespace engine
