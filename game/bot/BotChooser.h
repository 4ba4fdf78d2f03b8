#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/bot/BotGoal.h"
#include "game/bot/BotSight.h"
#include "game/bot/BotSkill.h"

namespace hotel {

// Picks the bot's goal on each look: every skill proposes, the strongest wins, the goal being pursued
// keeps a commitment bonus, and goals the bot could not reach are left aside for a while.
class BotChooser {
public:
    explicit BotChooser(float commitment) : commitment_(commitment) {}

    void Add(std::unique_ptr<BotSkill> skill) { skills_.push_back(std::move(skill)); }
    const std::vector<std::unique_ptr<BotSkill>>& skills() const { return skills_; }

    // The goal to pursue now, or none when no skill has anything to do.
    std::optional<BotGoal> Choose(const BotSight& sight);
    const std::optional<BotGoal>& current() const { return current_; }
    // The current goal cannot be reached: no skill gets it again until `until`.
    void PutAside(double until);

private:
    struct Aside {
        BotGoal goal;
        double until = 0.0;
    };
    bool IsAside(const BotGoal& goal, double now) const;

    float commitment_;
    std::vector<std::unique_ptr<BotSkill>> skills_;
    std::optional<BotGoal> current_;
    std::vector<Aside> aside_;
};

}  // namespace hotel
