#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace hotel {

class ProgressSlider;
class UpgradeModel;

// The level bar of one upgrade: filled to its level over its highest level, full once at the top.
class UpgradeProgressBarView : public engine::Behaviour {
public:
    // Set in the scene.
    ProgressSlider* _progressSlider = nullptr;

    void Initialize(UpgradeModel& model);
    UpgradeModel* Model() const { return _upgradeModel; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpgraded();
    void Listen();
    void StopListening();

    UpgradeModel* _upgradeModel = nullptr;
    UpgradeModel* _listened = nullptr;
    engine::EventToken _upgradedToken;
};

}  // namespace hotel
