#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Makes a level rectangle of walkable floor, centred on its object, part of the engine's navigation world
// while the object is active.
class NavFloor : public Component {
public:
    float sizeX() const { return sizeX_; }
    float sizeZ() const { return sizeZ_; }
    // In metres along the world axes; the object's rotation and scale are not applied.
    void SetSize(float sizeX, float sizeZ);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();

    float sizeX_ = 1.0f;
    float sizeZ_ = 1.0f;
    int id_ = -1;
};

}  // namespace engine
