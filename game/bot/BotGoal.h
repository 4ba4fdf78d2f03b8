#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

namespace hotel {

// Where a skill wants the worker and how much it wants it. On arrival the bot lets go of the stick and
// stands there, which is how every zone of the hotel is used.
struct BotGoal {
    std::string_view skill;
    engine::Vector3 target;
    float score = 0.0f;
    // How near counts as there, in metres.
    float arriveRadius = 0.25f;
    // Added to the score while this goal is the one pursued, so that an errand under way is finished
    // rather than dropped for something a little stronger; none gives the chooser's own commitment.
    float keep = -1.0f;

    // The same errand: one skill, the same spot.
    bool SameAs(const BotGoal& other, float tolerance = 0.5f) const {
        return skill == other.skill && engine::Vector3::Distance(target, other.target) <= tolerance;
    }
};

}  // namespace hotel
