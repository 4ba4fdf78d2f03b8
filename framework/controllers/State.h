#pragma once

#include <string>

namespace OrvexCore::Game::States {

// A named game state ("Menu", "Game", ...); a state machine holds one instance of each of its states.
class State {
public:
    virtual ~State() = default;
    virtual std::string id() const = 0;
};

}  // namespace OrvexCore::Game::States
