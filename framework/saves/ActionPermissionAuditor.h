#pragma once

#include <vector>

namespace OrvexCore::Game::Misc {

// The distinct holders of a permission or a block, each known by its address.
class ActionPermissionAuditor {
public:
    bool hasBlockers() const { return !_blockers.empty(); }
    int count() const { return static_cast<int>(_blockers.size()); }
    bool Has(const void* blocker) const;
    // Adding a holder already present, or removing an absent one, does nothing.
    void Add(const void* blocker);
    void Remove(const void* blocker);

private:
    std::vector<const void*> _blockers;
};

}  // namespace OrvexCore::Game::Misc
