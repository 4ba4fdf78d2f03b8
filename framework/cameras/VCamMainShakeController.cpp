/*
 * Shakes the main virtual camera by tweening its noise amplitude from the given strength down to
 * zero. The camera handle is filled on demand and then reused. One tween is kept at a time, so a
 * new shake replaces a running one.
 */
#include "framework/cameras/VCamMainShakeController.h"

#include "engine/di/Container.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/cameras/VirtualCameraController.h"

namespace OrvexCore::Game::Cameras {

VCamMainShakeController::~VCamMainShakeController() {
    _shake.Kill();
}

void VCamMainShakeController::Inject(engine::Injector& injector) {
    injector.Get(virtualCameraController);
}

void VCamMainShakeController::Shake(float intensity, float time) {
    if (!_perlin && virtualCameraController) _perlin = virtualCameraController->main();
    if (!_perlin) return;
    _shake.Kill();
    engine::Handle<engine::VirtualCamera> noise = _perlin;
    _shake = _perlin->engine()
                 .tweens()
                 .Value(0.0f, 1.0f, time,
                        [noise, intensity](float t) {
                            // With intensity 2 the amplitude is 2 at t = 0 and 1 at t = 0.5.
                            if (noise) noise->SetNoiseAmplitude(intensity * (1.0f - t));
                        })
                 .SetEase(engine::Ease::Linear)
                 .SetLink(_perlin->gameObject());
}

}  // namespace OrvexCore::Game::Cameras
