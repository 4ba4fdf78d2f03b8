#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "framework/controllers/CoreBehaviour.h"
#include "framework/controllers/UpdateMethod.h"

namespace engine {
class Camera;
}

namespace OrvexCore::Game::Views::UI {

// Keeps an interface element over a world point (or a followed object), with a screen offset, kept inside
// the screen's borders when asked.
class WorldSpaceToCanvasSpace : public Behaviours::CoreBehaviour {
public:
    enum Borders : int { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

    engine::Vector3 worldPosition;
    engine::Handle<engine::Transform> followWorldObject;
    engine::Vector2 offset;
    engine::Vector3 offsetWorld;
    int borders = None;
    float bordersOffset = 0.0f;
    bool applyBorderToSize = false;
    Behaviours::UpdateMethod updateMethod = Behaviours::UpdateMethod::None;
    bool smoothFollow = false;
    float smoothFollowSpeed = 10.0f;
    // The camera to project with; the scene's main camera unless set.
    engine::Handle<engine::Camera> camera;

    // Places the element; `dt` is the frame's delta, or -1 when asked for outside the frame.
    void Validate(float dt);

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
};

}  // namespace OrvexCore::Game::Views::UI
