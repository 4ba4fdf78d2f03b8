/*
 * Keeps a set of addresses in a vector; they are compared and never dereferenced.
 */
#include "framework/saves/ActionPermissionAuditor.h"

#include <algorithm>

namespace OrvexCore::Game::Misc {

bool ActionPermissionAuditor::Has(const void* blocker) const {
    return std::find(_blockers.begin(), _blockers.end(), blocker) != _blockers.end();
}

void ActionPermissionAuditor::Add(const void* blocker) {
    // Entries stay unique and uncounted, so one Remove undoes several Adds by the same holder.
    if (!Has(blocker)) _blockers.push_back(blocker);
}

void ActionPermissionAuditor::Remove(const void* blocker) {
    auto it = std::find(_blockers.begin(), _blockers.end(), blocker);
    if (it != _blockers.end()) _blockers.erase(it);
}

}  // namespace OrvexCore::Game::Misc
