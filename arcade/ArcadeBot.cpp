#include "arcade/ArcadeBot.h"

#include <cmath>
#include <deque>
#include <map>

#include "arcade/Ball.h"
#include "arcade/Coin.h"
#include "arcade/MazeRound.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Random.h"
#include "engine/runtime/Engine.h"
#include "framework/ui/LevelEndWindow.h"

namespace arcade {

namespace {
constexpr float kDragPixels = 80.0f;
constexpr float kArrivedDistance = 0.12f;
// Cosine of the largest turn the bot makes without lifting its finger.
constexpr float kSameHeading = 0.94f;
constexpr int kTapEveryFrames = 20;
}  // namespace

ArcadeBot::ArcadeBot(engine::Engine& engine, engine::ScriptedInput& input, float skill)
    : engine_(&engine), input_(&input), skill_(skill) {}

void ArcadeBot::Act() {
    if (EndWindowShown()) {
        // Lift the steering finger, then tap to go on, as a player reads the window and taps.
        if (pressed_) return Lift();
        if (tapping_) {
            input_->Release(1);
            tapping_ = false;
        } else if (++waited_ >= kTapEveryFrames) {
            input_->Press(1, from_);
            tapping_ = true;
            waited_ = 0;
        }
        return;
    }
    if (tapping_) {
        input_->Release(1);
        tapping_ = false;
    }
    if (skill_ < 1.0f && engine_->random().value() > skill_) return Lift();
    const std::optional<engine::Vector3> target = NextWaypoint();
    const Ball* ball = engine_->FindObjectOfType<Ball>();
    if (!target || !ball) return Lift();
    engine::Vector3 towards = *target - ball->transform().position();
    towards.y = 0.0f;
    if (towards.magnitude() < kArrivedDistance * 0.25f) return Lift();
    const engine::Vector3 unit = towards.normalized();
    Hold({unit.x, unit.z});
}

bool ArcadeBot::EndWindowShown() const {
    const auto* window = engine_->FindObjectOfType<OrvexCore::Game::Views::UI::LevelEndWindow>();
    return window && window->gameObject().activeInHierarchy();
}

std::optional<engine::Vector3> ArcadeBot::NextWaypoint() const {
    const MazeRound* round = engine_->FindObjectOfType<MazeRound>();
    const Ball* ball = engine_->FindObjectOfType<Ball>();
    if (!round || !ball || !round->running()) return std::nullopt;
    const MazeLevel& maze = round->maze;
    const engine::Vector3 local = ball->transform().localPosition();
    const auto start = maze.CellAt(local);
    if (!start) return std::nullopt;
    std::map<std::pair<int, int>, bool> coins;
    for (const Coin* coin : round->coins())
        if (auto cell = maze.CellAt(coin->transform().localPosition())) coins[*cell] = true;
    // Breadth-first from the ball's cell to the nearest coin, then back along the way to the first step.
    std::map<std::pair<int, int>, std::pair<int, int>> cameFrom{{*start, *start}};
    std::deque<std::pair<int, int>> open{*start};
    std::optional<std::pair<int, int>> found;
    while (!open.empty() && !found) {
        const auto at = open.front();
        open.pop_front();
        if (coins.count(at)) {
            found = at;
            break;
        }
        for (auto [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const std::pair next{at.first + dc, at.second + dr};
            if (maze.IsWall(next.first, next.second) || cameFrom.count(next)) continue;
            cameFrom[next] = at;
            open.push_back(next);
        }
    }
    if (!found) return std::nullopt;
    std::pair<int, int> step = *found;
    while (cameFrom[step] != *start && cameFrom[step] != step) step = cameFrom[step];
    // Centre the ball in its own cell before turning, so that it does not catch on a corner.
    const engine::Vector3 own = maze.CellCentre(start->first, start->second);
    const engine::Vector3 next = maze.CellCentre(step.first, step.second);
    const bool turning = (next.x != own.x && std::fabs(local.z - own.z) > kArrivedDistance) ||
                         (next.z != own.z && std::fabs(local.x - own.x) > kArrivedDistance);
    const engine::Vector3 goal = turning || step == *start ? own : next;
    const engine::Transform* parent = ball->transform().parent();
    return parent ? parent->TransformPoint(goal) : goal;
}

void ArcadeBot::Hold(engine::Vector2 direction) {
    // The stick's origin follows a finger dragged past its rim, so a new heading takes a new touch.
    if (pressed_ && direction.x * held_.x + direction.y * held_.y < kSameHeading) return Lift();
    held_ = direction;
    if (!pressed_) {
        input_->Press(0, from_);
        pressed_ = true;
        return;
    }
    input_->Move(0, from_ + direction * kDragPixels);
}

void ArcadeBot::Lift() {
    if (!pressed_) return;
    input_->Release(0);
    pressed_ = false;
}

}  // namespace arcade
