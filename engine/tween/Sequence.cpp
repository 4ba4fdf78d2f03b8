/*
 * Builds a sequence's timeline by turning each added tween or callback into an item with a start
 * and an end time. Apart from AppendInterval, the public calls go through Add, which works out the
 * time, checks and adopts the tween and stretches the sequence. Two fields of the sequence's
 * record carry state between calls: `duration` is the end of the timeline, and `amount` is the
 * time at which the last tween was placed. Once the record is locked, nothing more is added.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/events/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::kNoParent;
using detail::TweenRecord;

Sequence& Sequence::Append(const detail::TweenHandle& tween) {
    Add(Placement::End, 0.0f, &tween, nullptr);
    return *this;
}

Sequence& Sequence::Join(const detail::TweenHandle& tween) {
    Add(Placement::WithLast, 0.0f, &tween, nullptr);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const detail::TweenHandle& tween) {
    Add(Placement::At, atSeconds, &tween, nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenRecord* seq = Resolve();
    if (!seq) return *this;
    if (seq->locked) {
        Log::Error("Sequence.AppendInterval: the sequence has started or is nested; nothing is added");
        return *this;
    }
    // Only the end moves: the next Append starts later, while Join still lines up with the last
    // tween.
    seq->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Add(Placement::End, 0.0f, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    Add(Placement::At, atSeconds, nullptr, std::move(callback));
    return *this;
}

void Sequence::Add(Placement placement, float atSeconds, const detail::TweenHandle* tween,
                   std::function<void()> callback) {
    TweenRecord* seq = Resolve();
    if (!seq) return;
    if (seq->locked) {
        Log::Error("Sequence: the sequence has started or is nested; nothing is added");
        return;
    }
    const float time = placement == Placement::End        ? seq->duration
                       : placement == Placement::WithLast ? seq->amount
                                                          : std::max(0.0f, atSeconds);
    detail::SequenceItem item;
    if (tween) {
        // An index has meaning only within one manager's pool, so the links are compared before
        // the handle is resolved.
        TweenRecord* child = tween->link_ == link_ ? tween->Resolve() : nullptr;
        if (!child) {
            Log::Error("Sequence: the tween to add has ended or belongs to another engine");
            return;
        }
        if (child == seq || child->parent != kNoParent) {
            Log::Error("Sequence: the tween to add is this sequence or already in a sequence");
            return;
        }
        if (child->started || child->delayElapsed > 0.0f) {
            Log::Error("Sequence: the tween to add has already started");
            return;
        }
        // Endless loops are stored as -1, which would put the item's end before its start.
        if (child->loops < 0) {
            Log::Warning("Sequence: a tween with endless loops plays its loop once inside a sequence");
            child->loops = 1;
        }
        child->parent = index_;
        // A paused tween is set playing because Play refuses a tween that has a parent, so it
        // could not be resumed later.
        child->playing = true;
        // The nested sequence's length is copied into the item just below, so it must not grow
        // afterwards.
        if (child->kind == detail::TweenKind::Sequence) child->locked = true;
        // With `time` 1, a delay of 0.5, a duration of 2 and 3 loops, the item runs from 1.5 to
        // 7.5. `amount` still becomes 1, so a joined tween counts its own delay from there.
        item.start = time + child->delay;
        item.end = item.start + child->duration * static_cast<float>(child->loops);
        item.index = tween->index_;
        item.generation = tween->generation_;
        seq->amount = time;
    } else {
        if (!callback) return;
        item.start = time;
        item.end = time;
        item.callback = std::move(callback);
    }
    seq->duration = std::max(seq->duration, item.end);
    manager()->pool_.extras(index_).items.push_back(std::move(item));
}

}  // namespace engine
