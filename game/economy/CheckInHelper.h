#pragma once

#include <memory>

#include "game/economy/Helper.h"
#include "game/guests/ICheckInHelper.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace hotel {

class Reception;

// The hired receptionist: it stands behind the desk and checks the waiting guest in at a fixed rhythm,
// while the worker's desk zone stays idle.
class CheckInHelper : public Helper, public ICheckInHelper {
public:
    // Set in the scene.
    engine::Transform* _activePosition = nullptr;
    hotel::Reception* _reception = nullptr;
    float _startCheckInDelay = 0.0f;
    float _checkInDelay = 1.0f;
    engine::MeshRenderer* _porter = nullptr;
    std::shared_ptr<engine::Material> _availableToBuyMaterial;
    std::shared_ptr<engine::Material> _actionMaterial;

    bool IsEmployed() const override { return Helper::IsEmployed(); }

protected:
    void Start() override;
    void OnEmploy() override;
    void OnDismiss() override;

private:
    engine::Routine CheckInLoop(float extraWait);
    void ShowPorter(const std::shared_ptr<engine::Material>& material);

    engine::RoutineHandle _firstLoop;
    engine::RoutineHandle _secondLoop;
};

}  // namespace hotel
