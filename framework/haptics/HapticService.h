#pragma once

#include "engine/events/Event.h"
#include "framework/haptics/IHapticService.h"

namespace engine {
class PlatformHaptics;
}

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

    explicit HapticService(engine::PlatformHaptics& platform);
    ~HapticService() override;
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

    engine::PlatformHaptics* platform_;
    engine::EventToken stoppedToken_;
    bool enabled_ = true;
    bool playing_ = false;
};

}  // namespace OrvexCoreModules::OrvexCore::Module::Haptic
