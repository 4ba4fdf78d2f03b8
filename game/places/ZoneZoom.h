#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

namespace hotel {

class ZoneBase;

// Grows an object while a character stands in a zone and shrinks it back when the character leaves.
class ZoneZoom : public engine::Behaviour {
public:
    // Set in the scene.
    ZoneBase* _zone = nullptr;
    engine::Transform* _objectToZoom = nullptr;
    engine::Vector3 _scaleMultiplayer = engine::Vector3::one();
    float _duration = 0.0f;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnCharacterEnter();
    void OnCharacterExit();
    bool Captured() const { return _startScale2 != engine::Vector3::zero(); }

    // Zero until the start scale has been captured.
    engine::Vector3 _startScale2;
    engine::EventToken _enterToken;
    engine::EventToken _exitToken;
};

}  // namespace hotel
