#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The ordered subscriptions behind every event and signal, safe to change and to walk again from inside a
// walk. A walk visits the nodes present when it began, in their order then; nodes added meanwhile wait for
// the next walk, and a node removed meanwhile is still visited but reads removed() (the walker decides
// whether that skips it). Nothing removed is freed before the outermost walk has ended. A node may be
// guarded by its owner's lifetime: once the owner is gone, walks drop it without visiting it.
template <class Entry>
class CallbackList {
public:
    using OwnerAlive = std::function<bool()>;

    class Node {
    public:
        Entry entry;
        bool removed() const { return removed_; }

    private:
        friend class CallbackList;
        Node(Entry e, OwnerAlive alive) : entry(std::move(e)), ownerAlive_(std::move(alive)) {}
        bool OwnerGone() const { return ownerAlive_ && !ownerAlive_(); }

        OwnerAlive ownerAlive_;
        bool removed_ = false;
    };

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(CallbackList&&) noexcept = default;

    Node& Add(Entry entry, OwnerAlive ownerAlive = {}) {
        return InsertAt(nodes_.size(), std::move(entry), std::move(ownerAlive));
    }
    // Before the first node that ranks below the new entry; at the end when there is none.
    template <class RanksBelow>
    Node& Insert(Entry entry, RanksBelow&& ranksBelow) {
        auto at =
            std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& n) { return ranksBelow(n->entry); });
        return InsertAt(static_cast<size_t>(at - nodes_.begin()), std::move(entry), {});
    }

    bool Remove(const Node& node) {
        return RemoveIf([&](const Node& n) { return &n == &node; }, 1) == 1;
    }
    // Removes the nodes `match` accepts, at most `limit` of them, from the front (or, `fromBack`, the back).
    template <class Match>
    size_t RemoveIf(Match&& match, size_t limit = SIZE_MAX, bool fromBack = false) {
        size_t removed = 0;
        for (size_t k = 0; k < nodes_.size() && removed < limit;) {
            const size_t i = fromBack ? nodes_.size() - 1 - k : k;
            if (!match(static_cast<const Node&>(*nodes_[i]))) {
                ++k;
                continue;
            }
            Retire(i);
            ++removed;
        }
        return removed;
    }
    void Clear() {
        while (!nodes_.empty()) Retire(nodes_.size() - 1);
    }
    template <class Less>
    void StableSort(Less&& less) {
        std::stable_sort(nodes_.begin(), nodes_.end(),
                         [&](const auto& a, const auto& b) { return less(a->entry, b->entry); });
    }

    size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    bool walking() const { return depth_ > 0; }
    // The present nodes, for look-ups; not to be changed while visiting.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& n : nodes_) fn(static_cast<const Node&>(*n));
    }

    template <class Fn>
    void Walk(Fn&& fn) {
        if (nodes_.empty()) return;
        std::vector<Node*> nested;
        std::vector<Node*>& snapshot = depth_ == 0 ? outerSnapshot_ : nested;
        snapshot.clear();
        for (const auto& n : nodes_) snapshot.push_back(n.get());
        ++depth_;
        struct DepthGuard {
            CallbackList* list;
            ~DepthGuard() {
                if (--list->depth_ == 0) {
                    list->retired_.clear();
                    list->outerSnapshot_.clear();
                }
            }
        } guard{this};
        for (Node* node : snapshot) {
            if (node->OwnerGone()) {
                if (!node->removed_) Remove(*node);
                continue;
            }
            fn(*node);
        }
    }

private:
    Node& InsertAt(size_t at, Entry entry, OwnerAlive ownerAlive) {
        auto node = std::unique_ptr<Node>(new Node(std::move(entry), std::move(ownerAlive)));
        Node& added = *node;
        nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
        return added;
    }
    void Retire(size_t i) {
        nodes_[i]->removed_ = true;
        if (depth_ > 0) retired_.push_back(std::move(nodes_[i]));
        nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::unique_ptr<Node>> retired_;
    std::vector<Node*> outerSnapshot_;
    int depth_ = 0;
};

}  // namespace engine
