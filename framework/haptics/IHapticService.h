#pragma once

namespace OrvexCore::Game::API {

// Short haptic feedback for the whole application; effects play only while enabled.
class IHapticService {
public:
    virtual ~IHapticService() = default;
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // An effect was started and the platform has not yet reported the end of a pattern.
    virtual bool playing() const = 0;
    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
    virtual void RigidImpact() = 0;
    virtual void SoftImpact() = 0;
};

}  // namespace OrvexCore::Game::API
