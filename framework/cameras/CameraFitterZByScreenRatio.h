#pragma once

#include "engine/math/Vector3.h"
#include "framework/cameras/CameraFitter.h"

namespace OrvexCore::Game::Cameras {

// Shifts its object along z by the screen's aspect ratio (width over height): `_lowerOffsetZ` at
// `_lowerRatio` and below, `_upperOffsetZ` at `_upperRatio` and above, in between in proportion.
class CameraFitterZByScreenRatio : public CameraFitter {
public:
    engine::Vector3 _originalPosition;
    float _lowerRatio = 0.45f;
    float _lowerOffsetZ = 0.0f;
    float _upperRatio = 0.75f;
    float _upperOffsetZ = 0.0f;

protected:
    void UpdateInternal() override;
};

}  // namespace OrvexCore::Game::Cameras
