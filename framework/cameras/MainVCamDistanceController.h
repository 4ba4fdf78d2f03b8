#pragma once

#include <vector>

#include "engine/di/Roles.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/controllers/CoreController.h"

namespace engine {
class VirtualCamera;
}

namespace OrvexCore::Game::Cameras {

class VirtualCameraController;

// Arbitrates the main camera's distance: every caller may request a distance and later remove it; the
// camera eases to the largest request, or back to its own distance when none remains.
class MainVCamDistanceController : public Controllers::CoreController, public engine::IInitializable {
public:
    static constexpr float kTweenSeconds = 4.0f;
    static constexpr float kTolerance = 0.01f;

    ~MainVCamDistanceController() override;

    void Inject(engine::Injector& injector) override;
    void Initialize() override;
    void RequestDistance(float value);
    void RemoveRequestedDistance(float value);

    const std::vector<float>& requestedDistances() const { return _requestedDistances; }
    float currentDistance() const;

    // Injected.
    VirtualCameraController* virtualCameraController = nullptr;
    float defaultDistance = 0.0f;

private:
    void ApplyLargest();
    void GoTo(float distance);

    engine::Handle<engine::VirtualCamera> _transposer;
    std::vector<float> _requestedDistances;
    engine::Tween _tween;
};

}  // namespace OrvexCore::Game::Cameras
