#pragma once

#include "engine/events/Event.h"
#include "framework/haptics/IHapticService.h"

#include <memory>

namespace engine {
class Engine;
class PlatformHaptics;
}  // namespace engine

namespace OrvexCoreModules::OrvexCore::Module::Haptic {

// Plays the standard mobile feedback types on the platform haptics.
class HapticService : public ::OrvexCore::Game::API::IHapticService {
public:
    enum class FeedbackType {
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8
    };

    // Plays on whatever haptics the engine has when an effect is asked for, so a back end set later is used.
    explicit HapticService(engine::Engine& engine);
    // Plays on one device (tests, tools).
    explicit HapticService(engine::PlatformHaptics& platform);
    HapticService(const HapticService&) = delete;
    HapticService& operator=(const HapticService&) = delete;

    bool enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool playing() const override { return playing_; }
    void Selection() override { Play(FeedbackType::Selection); }
    void Success() override { Play(FeedbackType::Success); }
    void Warning() override { Play(FeedbackType::Warning); }
    void Failure() override { Play(FeedbackType::Failure); }
    void LightImpact() override { Play(FeedbackType::LightImpact); }
    void MediumImpact() override { Play(FeedbackType::MediumImpact); }
    void HeavyImpact() override { Play(FeedbackType::HeavyImpact); }
    void RigidImpact() override { Play(FeedbackType::RigidImpact); }
    void SoftImpact() override { Play(FeedbackType::SoftImpact); }

private:
    void Play(FeedbackType type);
    engine::PlatformHaptics& Device();
    void Follow(engine::PlatformHaptics& device);

    engine::Engine* engine_ = nullptr;
    engine::PlatformHaptics* fixed_ = nullptr;
    engine::PlatformHaptics* followed_ = nullptr;
    // The device's stopped-pattern handler checks this, so neither the device nor the service has to
    // outlive the other.
    std::shared_ptr<HapticService*> self_ = std::make_shared<HapticService*>(this);
    bool enabled_ = true;
    bool playing_ = false;
};

}  // namespace OrvexCoreModules::OrvexCore::Module::Haptic
