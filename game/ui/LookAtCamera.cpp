/*
 * Enabling turns the label towards the camera's position; Start then stores the camera's own
 * rotation, and Update applies that from then on.
 */
#include "game/ui/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace hotel {

void LookAtCamera::OnEnable() {
    engine::Camera* camera = engine::Camera::Main(engine());
    if (camera && _model) _model->transform().LookAt(camera->transform().position());
}

void LookAtCamera::Start() {
    if (!_model) return;
    // Without a camera the label keeps the turn it has.
    engine::Camera* camera = engine::Camera::Main(engine());
    _rotation = camera ? camera->transform().rotation() : _model->transform().rotation();
}

void LookAtCamera::Update() {
    // Applied on every update, so a turning parent cannot carry the label with it.
    if (_model) _model->transform().SetRotation(_rotation);
}

}  // namespace hotel
