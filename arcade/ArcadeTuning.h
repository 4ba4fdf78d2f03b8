#pragma once

#include "engine/data/DataReader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace arcade {

// The arcade's designer values: the asset "Arcade/Tuning".
struct ArcadeTuning {
    float ballSpeed = 4.0f;
    float ballRadius = 0.3f;
    float coinRadius = 0.25f;
    float wallHeight = 0.8f;
    engine::Color wallColor{0.35f, 0.42f, 0.58f, 1.0f};
    engine::Color ballColor{0.95f, 0.45f, 0.25f, 1.0f};
    engine::Color coinColor{1.0f, 0.83f, 0.2f, 1.0f};
    engine::Color floorColor{0.85f, 0.88f, 0.8f, 1.0f};
    // The main camera looks down at the ball at `cameraPitch` degrees from `cameraDistance` away, further
    // for larger mazes (`cameraDistancePerCell` times the longer side), and shakes when a level is lost.
    float cameraDistance = 9.0f;
    float cameraDistancePerCell = 1.2f;
    float cameraPitch = 62.0f;
    float failShake = 0.35f;
    float failShakeSeconds = 0.6f;
    // How long an ended level stays before the next when no level-end window takes the player on.
    float levelEndSeconds = 1.5f;

    void Read(const engine::DataReader& reader);
};

}  // namespace arcade
