/*
 * Keeps a list of requested camera distances and tweens the main virtual camera to the largest.
 * Initialize must run after injection, as it finds the camera and records its distance as the
 * default. Adding or removing a request then picks the target again.
 */
#include "framework/cameras/MainVCamDistanceController.h"

#include <algorithm>
#include <cmath>

#include "engine/di/Container.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/cameras/VirtualCameraController.h"

namespace OrvexCore::Game::Cameras {

MainVCamDistanceController::~MainVCamDistanceController() {
    _tween.Kill();
}

void MainVCamDistanceController::Inject(engine::Injector& injector) {
    injector.Get(virtualCameraController);
}

void MainVCamDistanceController::Initialize() {
    _requestedDistances.clear();
    // Assigned before the next line, because currentDistance reads from this camera.
    _transposer = virtualCameraController ? virtualCameraController->main() : nullptr;
    defaultDistance = currentDistance();
}

float MainVCamDistanceController::currentDistance() const {
    return _transposer ? _transposer->cameraDistance() : defaultDistance;
}

void MainVCamDistanceController::RequestDistance(float value) {
    _requestedDistances.push_back(value);
    ApplyLargest();
}

void MainVCamDistanceController::RemoveRequestedDistance(float value) {
    // Removes one matching entry, so two equal requests need two removals. The value must equal
    // the requested one exactly. With 12 and 18 requested, removing 18 sends the camera to 12.
    auto it = std::find(_requestedDistances.begin(), _requestedDistances.end(), value);
    if (it != _requestedDistances.end()) _requestedDistances.erase(it);
    if (_requestedDistances.empty()) {
        GoTo(defaultDistance);
        return;
    }
    ApplyLargest();
}

void MainVCamDistanceController::ApplyLargest() {
    if (_requestedDistances.empty()) return;
    const float largest = *std::max_element(_requestedDistances.begin(), _requestedDistances.end());
    if (std::fabs(largest - currentDistance()) < kTolerance) return;
    GoTo(largest);
}

void MainVCamDistanceController::GoTo(float distance) {
    if (!_transposer) return;
    // Stops the previous tween so that two do not drive the distance at once.
    _tween.Kill();
    // The tween's lambdas capture this handle instead of the controller and test it before each
    // use.
    engine::Handle<engine::VirtualCamera> framing = _transposer;
    _tween = _transposer->engine()
                 .tweens()
                 .To([framing] { return framing ? framing->cameraDistance() : 0.0f; },
                     [framing](float at) {
                         if (framing) framing->SetCameraDistance(at);
                     },
                     distance, kTweenSeconds)
                 .SetLink(_transposer->gameObject());
}

}  // namespace OrvexCore::Game::Cameras
