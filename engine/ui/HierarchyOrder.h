#pragma once

#include <vector>

namespace engine {

class Component;
class Engine;

// Puts components in hierarchy order: the active scene before kept objects, then sibling indices from the
// root down, a parent before its children; a rank orders components of one object. Keeps its memory from
// one sort to the next, so that a steady frame sorts without allocating.
class HierarchyOrder {
public:
    void Clear();
    void Add(Engine& engine, Component& item, int rank = 0);
    void Sort();

    int size() const { return static_cast<int>(entries_.size()); }
    Component* operator[](int index) const { return entries_[static_cast<std::size_t>(index)].item; }

private:
    struct Entry {
        int begin;
        int end;
        int rank;
        Component* item;
    };
    std::vector<int> paths_;
    std::vector<Entry> entries_;
};

}  // namespace engine
