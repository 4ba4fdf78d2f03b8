#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Two registered colliders (by proxy slot) found together in a step; `key` orders and identifies the
// pair by the colliders' registration serials; `detail` indexes per-step data kept by the caller.
struct ColliderPair {
    std::uint64_t key = 0;
    int a = -1;
    int b = -1;
    int detail = -1;

    static std::uint64_t Key(std::uint32_t serialA, std::uint32_t serialB) {
        std::uint32_t lo = std::min(serialA, serialB), hi = std::max(serialA, serialB);
        return (static_cast<std::uint64_t>(lo) << 32) | hi;
    }
};

enum class PairChange { Enter, Stay, Exit };

// The pairs of the last step, and what changed when the next step's pairs come in.
class PairTracker {
public:
    // Sorts `found`, reports each pair as entered, stayed or exited (in key order), then keeps `found`
    // as the current set and leaves the previous set in `found`.
    template <class OnChange>
    void Update(std::vector<ColliderPair>& found, OnChange&& onChange) {
        std::sort(found.begin(), found.end(),
                  [](const ColliderPair& x, const ColliderPair& y) { return x.key < y.key; });
        found.erase(std::unique(found.begin(), found.end(),
                                [](const ColliderPair& x, const ColliderPair& y) { return x.key == y.key; }),
                    found.end());
        size_t i = 0, j = 0;
        while (i < current_.size() || j < found.size()) {
            if (j == found.size() || (i < current_.size() && current_[i].key < found[j].key)) {
                onChange(PairChange::Exit, current_[i++]);
            } else if (i == current_.size() || found[j].key < current_[i].key) {
                onChange(PairChange::Enter, found[j++]);
            } else {
                onChange(PairChange::Stay, found[j++]);
                ++i;
            }
        }
        current_.swap(found);
    }

    // Forgets every pair of a slot, without reporting an exit.
    void Drop(int slot) {
        std::erase_if(current_, [slot](const ColliderPair& p) { return p.a == slot || p.b == slot; });
    }

    const std::vector<ColliderPair>& pairs() const { return current_; }

private:
    std::vector<ColliderPair> current_;
};

}  // namespace engine
