#pragma once

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/controllers/CoreController.h"

namespace engine {
class VirtualCamera;
}

namespace OrvexCore::Game::Cameras {

class VirtualCameraController;

// Shakes the main virtual camera: the shake starts at the given strength and fades out linearly.
class VCamMainShakeController : public Controllers::CoreController {
public:
    ~VCamMainShakeController() override;

    void Inject(engine::Injector& injector) override;
    void Shake(float intensity, float time);

    // Injected.
    VirtualCameraController* virtualCameraController = nullptr;

private:
    engine::Handle<engine::VirtualCamera> _perlin;
    engine::Tween _shake;
};

}  // namespace OrvexCore::Game::Cameras
