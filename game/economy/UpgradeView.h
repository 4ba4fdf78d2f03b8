#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace hotel {

class UpgradeModel;
class UpgradeProgressBarView;

// One upgrade inside a shop row: its name, current value, step and level bar, or its maximum marker.
class UpgradeView : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Text* _nameText = nullptr;
    engine::Text* _currentValue = nullptr;
    engine::Text* _deltaText = nullptr;
    engine::GameObject* _hideIfMax = nullptr;
    engine::GameObject* _showIfMax = nullptr;
    UpgradeProgressBarView* _progressBarView = nullptr;

    // The first model bound stays; later calls only refresh.
    void Initialize(UpgradeModel& model);
    void Actualize();
    bool IsMax() const { return _isMax; }
    UpgradeModel* Model() const { return _upgradeModel; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Listen();
    void StopListening();

    UpgradeModel* _upgradeModel = nullptr;
    UpgradeModel* _listened = nullptr;
    engine::EventToken _upgradedToken;
    bool _isMax = false;
};

}  // namespace hotel
