/*
 * Holds the state lists, active flag and counters behind a controller that game states switch.
 * Callers go through Activate and Deactivate, which guard and count before running the protected
 * hooks that subclasses fill in.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/CoreController.h"
#include "framework/controllers/ISwitchableByState.h"

namespace OrvexCore::Game::Controllers {

// A controller that is switched on and off by game states; subclasses act in ActivateInternal and
// DeactivateInternal. It counts its activations and deactivations.
class ControllerSwitchableByState : public CoreController, public ISwitchableByState {
public:
    int priority() const override { return _priority; }
    bool isActive() const override { return _isActive; }
    bool HasActivationState(const std::string& state) const override;
    bool HasDeactivationState(const std::string& state) const override;
    void AddActivationStates(const std::vector<std::string>& states) override;
    void AddDeactivationStates(const std::vector<std::string>& states) override;
    void Activate() override;
    void Deactivate() override;

    int activateCount() const { return _activateCount; }
    int deactivateCount() const { return _deactivateCount; }
    bool denyMultipleCall() const { return _denyMultipleCall; }
    // When false, a repeated Activate or Deactivate counts and runs its hook again.
    void SetDenyMultipleCall(bool value) { _denyMultipleCall = value; }

protected:
    virtual void ActivateInternal() {}
    virtual void DeactivateInternal() {}

    // SceneStateHandler switches higher values first, in both of its passes.
    int _priority = 0;

private:
    using StateList = std::optional<std::vector<std::string>>;
    static bool Contains(const StateList& list, const std::string& state);
    static void Append(StateList& list, const std::vector<std::string>& states);

    // Unset until the first Append, which creates the list even when given no states.
    StateList _activationStates;
    StateList _deactivationStates;
    int _activateCount = 0;
    int _deactivateCount = 0;
    bool _isActive = false;
    // On by default; since _isActive starts false, a Deactivate before the first Activate is
    // ignored.
    bool _denyMultipleCall = true;
};

}  // namespace OrvexCore::Game::Controllers
