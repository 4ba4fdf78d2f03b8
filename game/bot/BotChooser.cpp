/*
 * Scores the skills' proposals against each other and remembers the winner in `current_`. That
 * memory serves twice: the next Choose gives the same errand its bonus, and PutAside shelves
 * whatever was chosen last.
 */
#include "game/bot/BotChooser.h"

#include <algorithm>

namespace hotel {

std::optional<BotGoal> BotChooser::Choose(const BotSight& sight) {
    std::erase_if(aside_, [&](const Aside& a) { return a.until <= sight.time; });
    std::optional<BotGoal> best;
    float bestScore = 0.0f;
    for (const std::unique_ptr<BotSkill>& skill : skills_) {
        // A skill's own preference stands; only its first goal not put aside competes.
        for (const BotGoal& goal : skill->Propose(sight)) {
            if (IsAside(goal, sight.time)) continue;
            const float keep = goal.keep >= 0.0f ? goal.keep : commitment_;
            // A pursued goal scored 2.5 with a keep of 1.0 counts as 3.5 and holds against a new
            // one at 3.0.
            const float score = goal.score + (current_ && goal.SameAs(*current_) ? keep : 0.0f);
            // The comparison is strict, so on a tie the skill added earlier wins.
            if (!best || score > bestScore) {
                best = goal;
                bestScore = score;
            }
            break;
        }
    }
    current_ = best;
    return best;
}

void BotChooser::PutAside(double until) {
    if (!current_) return;
    aside_.push_back({*current_, until});
    current_.reset();
}

bool BotChooser::IsAside(const BotGoal& goal, double now) const {
    return std::any_of(aside_.begin(), aside_.end(),
                       [&](const Aside& a) { return a.until > now && goal.SameAs(a.goal); });
}

}  // namespace hotel
