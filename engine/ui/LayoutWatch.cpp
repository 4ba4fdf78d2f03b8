/*
 * Compares an element with a snapshot from its layout's last run to tell whether to run again. In
 * a pass, Look comes first for every layout, then Due, then Ran if the layout ran. Seen must
 * follow Due, or the pass numbers no longer look consecutive and the layout always runs.
 */
#include "engine/ui/LayoutWatch.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool LayoutWatch::Same(const Child& seen, const Transform& child) {
    return seen.transform == &child && seen.stamp == child.changeStamp() &&
           seen.active == child.gameObject().activeInHierarchy();
}

void LayoutWatch::Look(RectTransform& rect) const {
    const auto& children = rect.children();
    bool same = children.size() == children_.size();
    for (std::size_t i = 0; same && i < children.size(); ++i) same = Same(children_[i], *children[i]);
    if (!same) rect.MarkLayoutDirty();
}

bool LayoutWatch::Due(const RectTransform& rect, std::uint64_t pass) const {
    return lastPass_ + 1 != pass || rect.layoutStamp() > ranAt_ || rect.rect().size() != size_;
}

void LayoutWatch::Ran(const RectTransform& rect) {
    // Taken after the run, so stamps handed out during it do not count as newer changes.
    ranAt_ = RectTransform::lastLayoutStamp();
    size_ = rect.rect().size();
    children_.clear();
    for (const Transform* child : rect.children())
        children_.push_back({child, child->changeStamp(), child->gameObject().activeInHierarchy()});
}

}  // namespace engine
