#pragma once

#include <string>

#include "engine/events/Event.h"
#include "game/characters/InteractableCharacter.h"
#include "game/places/IBuyable.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace hotel {

class NpcMovement;

// Staff the worker hires for a while: it idles at its start position until bought, works for
// `_duration` seconds and then walks back, ready to be hired again. Hiring is not saved.
class Helper : public InteractableCharacter, public IBuyable {
public:
    // Set in the scene.
    NpcMovement* _movement = nullptr;
    engine::Transform* _startPosition = nullptr;
    bool _employAtStart = false;
    bool _limitedEmployTime = true;
    float _duration = 0.0f;
    float _price = 0.0f;

    engine::Event<> Employed;
    engine::Event<> Dismissed;

    NpcMovement* Movement() const { return _movement; }
    engine::NavMeshAgent* Agent() const;
    engine::Transform* StartPoint() const { return _startPosition; }
    bool IsEmployed() const { return _isEmployed; }
    // Seconds of the current employment still to run; 0 while idle or unlimited.
    float RemainingTime() const { return _isEmployed && _limitedEmployTime ? _remaining : 0.0f; }

    float Price() const override { return _price; }
    // Refused while employed, so no money is taken for an employment that would change nothing.
    bool CanBeBought() const override { return !_isEmployed; }
    void Buy() override { Employ(); }

    void Employ();
    void Dismiss();

protected:
    void Start() override;
    void Update() override;
    virtual void OnEmploy() = 0;
    virtual void OnDismiss() = 0;

    // Sends the agent to `target`; false (logged once) when the helper cannot walk there.
    bool WalkTo(const engine::Transform* target, const std::string& what);

private:
    bool _isEmployed = false;
    float _remaining = 0.0f;
    std::string _lastUnreachable;
};

}  // namespace hotel
