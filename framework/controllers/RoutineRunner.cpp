/*
 * Starts routines on the scene's event provider and keeps their handles so that they can be
 * stopped by id. The short Run overloads funnel into the last one, which starts the routine and
 * then files its handle under the entry matching both id and label. Stop and Dispose pass those
 * handles back to the provider; without a provider nothing is started or stopped.
 */
#include "framework/controllers/RoutineRunner.h"

#include <algorithm>
#include <cstdio>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"

namespace OrvexCore::Game::Controllers {

namespace {
std::string Describe(const void* id) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%p", id);
    return buffer;
}
}  // namespace

RoutineRunner::~RoutineRunner() {
    Dispose();
}

void RoutineRunner::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.Get(uep);
}

engine::RoutineHandle RoutineRunner::Run(engine::Routine routine) {
    // The runner's own address serves as the id, so routines started this way share one key.
    return Run(this, std::move(routine), "", false);
}

engine::RoutineHandle RoutineRunner::Run(const void* id, engine::Routine routine) {
    return Run(id, std::move(routine), "", false);
}

engine::RoutineHandle RoutineRunner::Run(const void* id, engine::Routine routine, std::string label) {
    return Run(id, std::move(routine), std::move(label), false);
}

// Needed for literals: const char* converts to bool in preference to std::string, so without this
// overload a literal label would select the `single` version.
engine::RoutineHandle RoutineRunner::Run(const void* id, engine::Routine routine, const char* label) {
    return Run(id, std::move(routine), std::string(label), false);
}

engine::RoutineHandle RoutineRunner::Run(const void* id, engine::Routine routine, bool single) {
    return Run(id, std::move(routine), "", single);
}

engine::RoutineHandle RoutineRunner::Run(const void* id, engine::Routine routine, std::string label,
                                         bool single) {
    // Only the id is compared here; the label does not matter.
    if (single && FindById(id) != _activeRoutines.end()) {
        engine::Log::Warning("Routine with id " + Describe(id) + " and label '" + label +
                             "' is already running; stopping it.");
        Stop(id);
    }
    if (!uep) {
        engine::Log::Error("RoutineRunner has no event provider to run routines on.");
        return {};
    }
    engine::RoutineHandle handle = uep->StartRoutine(std::move(routine));
    // Looked up after the start, so changes made to the list while the routine starts cannot leave
    // this iterator stale.
    auto entry = std::find_if(_activeRoutines.begin(), _activeRoutines.end(),
                              [&](const Entry& e) { return e.key.id == id && e.key.label == label; });
    if (entry == _activeRoutines.end()) {
        _activeRoutines.push_back({{id, std::move(label)}, {}});
        // push_back may reallocate, so the iterator is taken afresh.
        entry = std::prev(_activeRoutines.end());
    }
    // Finished routines need no stopping; dropping them keeps a busy id from growing without end. The key
    // itself stays, so the id still counts as running for `single`.
    std::erase_if(entry->routines, [](const engine::RoutineHandle& h) { return !h.running(); });
    entry->routines.push_back(handle);
    return handle;
}

void RoutineRunner::Stop(const void* id) {
    auto entry = FindById(id);
    if (entry == _activeRoutines.end()) return;
    // Moved out first, since erasing the entry destroys its vector.
    const std::vector<engine::RoutineHandle> routines = std::move(entry->routines);
    _activeRoutines.erase(entry);
    if (!uep) return;
    for (const engine::RoutineHandle& routine : routines) uep->StopRoutine(routine);
}

void RoutineRunner::Dispose() {
    if (!uep) return;
    for (const Entry& entry : _activeRoutines) {
        for (const engine::RoutineHandle& routine : entry.routines) uep->StopRoutine(routine);
    }
}

// Gives the earliest registered entry of the id, or end() when there is none.
std::vector<RoutineRunner::Entry>::iterator RoutineRunner::FindById(const void* id) {
    return std::find_if(_activeRoutines.begin(), _activeRoutines.end(),
                        [&](const Entry& e) { return e.key.id == id; });
}

}  // namespace OrvexCore::Game::Controllers
