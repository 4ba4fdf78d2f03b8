#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;
class Transform;

// What a layout component saw of its element when it last ran, so that the layout pass reruns it only
// when something it reads may have changed: the element's settings or those below it, its size, and its
// children, their order, activity and poses.
class LayoutWatch {
public:
    // Marks the element dirty when its children changed since the last run; called for every layout
    // before any of them runs, so that a change deep down reaches the layouts above it in the same pass.
    void Look(RectTransform& rect) const;
    // Whether the layout must run in this pass: it did not take part in the previous one, or something
    // it reads changed since it ran.
    bool Due(const RectTransform& rect, std::uint64_t pass) const;
    void Ran(const RectTransform& rect);
    // Called for every layout that takes part in a pass, run or not.
    void Seen(std::uint64_t pass) { lastPass_ = pass; }

private:
    struct Child {
        const Transform* transform;
        std::uint64_t stamp;
        bool active;
    };
    static bool Same(const Child& seen, const Transform& child);

    std::uint64_t lastPass_ = 0;
    std::uint64_t ranAt_ = 0;
    // A new parent, or one above it, gives the element a new size without touching its settings.
    Vector2 size_;
    // Kept from run to run, so that a steady frame allocates nothing.
    std::vector<Child> children_;
};

}  // namespace engine
