/*
 * Sorts components by integer keys, without walking the tree while comparing. Add writes each key,
 * a scene number and then sibling indices from the root down, into one shared array and notes its
 * bounds; Sort compares those ranges. Clear starts a new set, and tree changes after Add go
 * unnoticed.
 */
#include "engine/ui/HierarchyOrder.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void HierarchyOrder::Clear() {
    paths_.clear();
    entries_.clear();
}

void HierarchyOrder::Add(Engine& engine, Component& item, int rank) {
    const int begin = static_cast<int>(paths_.size());
    for (const Transform* node = &item.transform(); node; node = node->parent())
        paths_.push_back(node->GetSiblingIndex());
    const Scene& scene = item.gameObject().scene();
    paths_.push_back(&scene == &engine.activeScene() ? 0 : &scene == &engine.persistentScene() ? 1 : 2);
    // Collected from the item upwards with the scene last; reversed, 2, 0, 1 becomes 1, 0, 2, so
    // the scene weighs most.
    std::reverse(paths_.begin() + begin, paths_.end());
    entries_.push_back({begin, static_cast<int>(paths_.size()), rank, &item});
}

void HierarchyOrder::Sort() {
    // Ties keep the order of adding (paths lie in that order): a stable result without the buffer a stable
    // sort allocates.
    std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
        auto first = paths_.begin();
        if (std::equal(first + a.begin, first + a.end, first + b.begin, first + b.end))
            return a.rank != b.rank ? a.rank < b.rank : a.begin < b.begin;
        return std::lexicographical_compare(first + a.begin, first + a.end, first + b.begin, first + b.end);
    });
}

}  // namespace engine
