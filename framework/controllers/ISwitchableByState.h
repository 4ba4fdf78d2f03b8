#pragma once

#include <string>
#include <vector>

namespace OrvexCore::Game::Controllers {

// Something that is active in some game states and inactive in others.
class ISwitchableByState {
public:
    virtual ~ISwitchableByState() = default;

    virtual int priority() const = 0;
    virtual bool isActive() const = 0;
    virtual bool HasActivationState(const std::string& state) const = 0;
    virtual bool HasDeactivationState(const std::string& state) const = 0;
    virtual void AddActivationStates(const std::vector<std::string>& states) = 0;
    virtual void AddDeactivationStates(const std::vector<std::string>& states) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace OrvexCore::Game::Controllers
