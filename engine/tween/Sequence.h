#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks played as one tween. Items are added before the sequence starts;
// a nested tween is then run by the sequence alone and cannot be controlled on its own. A tween starts
// from where the items before it left its target. Sequences ease linearly unless told otherwise;
// incremental loops replay them as restart loops do.
class Sequence : public BasicTween<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const detail::TweenHandle& tween);
    // At the start of the last appended, joined or inserted item.
    Sequence& Join(const detail::TweenHandle& tween);
    Sequence& Insert(float atSeconds, const detail::TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenManager;
    Sequence(std::shared_ptr<detail::TweenLink> link, std::uint32_t index, std::uint32_t generation)
        : BasicTween(std::move(link), index, generation) {}
    enum class Placement { End, WithLast, At };
    void Add(Placement placement, float atSeconds, const detail::TweenHandle* tween,
             std::function<void()> callback);
};

}  // namespace engine
