#pragma once

#include <vector>

#include "arcade/ArcadeTuning.h"
#include "arcade/MazeLevel.h"

namespace engine {
class Transform;
}

namespace arcade {

class Ball;
class Coin;
class MazeRound;

// Lays a maze out under a parent: the floor, a box per wall cell, a coin per coin cell and the ball on
// its start, with the round that counts the coins.
class MazeBuilder {
public:
    struct Built {
        Ball* ball = nullptr;
        MazeRound* round = nullptr;
        std::vector<Coin*> coins;
    };

    static Built Build(engine::Transform& parent, const MazeLevel& maze, const ArcadeTuning& tuning);
};

}  // namespace arcade
