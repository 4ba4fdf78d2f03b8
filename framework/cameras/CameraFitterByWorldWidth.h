#pragma once

#include "engine/scene/Handle.h"
#include "framework/cameras/CameraFitter.h"

namespace engine {
class Camera;
}

namespace OrvexCore::Game::Cameras {

// Backs its object away along its forward axis until a world width of `width` (at least `minWidth`),
// times `multiplier`, centred on x = `centerX`, fills the screen's width.
class CameraFitterByWorldWidth : public CameraFitter {
public:
    // The camera whose field of view and aspect are fitted.
    engine::Handle<engine::Camera> cam;
    float centerX = 0.0f;
    float width = 10.0f;
    float minWidth = 0.0f;
    float multiplier = 1.0f;

    float distance() const { return _distance; }
    float frustumHeight() const { return _frustumHeight; }

protected:
    void UpdateInternal() override;

private:
    float _distance = 0.0f;
    float _frustumHeight = 0.0f;
};

}  // namespace OrvexCore::Game::Cameras
