#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/di/Roles.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "framework/controllers/InSceneController.h"
#include "framework/controllers/SceneEventProvider.h"

namespace OrvexCore::Game::Controllers {

// Lets plain controllers run routines on the scene's event provider, kept under an id (any object) and
// an optional label so that they can be stopped together or run one at a time.
class RoutineRunner : public InSceneController, public engine::IDisposable {
public:
    ~RoutineRunner() override;

    void Inject(engine::Injector& injector) override;

    engine::RoutineHandle Run(engine::Routine routine);
    engine::RoutineHandle Run(const void* id, engine::Routine routine);
    engine::RoutineHandle Run(const void* id, engine::Routine routine, std::string label);
    engine::RoutineHandle Run(const void* id, engine::Routine routine, const char* label);
    engine::RoutineHandle Run(const void* id, engine::Routine routine, bool single);
    // With `single`, whatever already runs under the id is stopped first (and a warning logged).
    engine::RoutineHandle Run(const void* id, engine::Routine routine, std::string label, bool single);

    // Stops the routines of the first key registered with the id and forgets that key.
    void Stop(const void* id);
    // Stops every registered routine, unless the event provider is already gone.
    void Dispose() override;

    // Injected: the component that hosts the routines.
    engine::Handle<Behaviours::SceneEventProvider> uep;

private:
    struct Key {
        const void* id;
        std::string label;
    };
    struct Entry {
        Key key;
        std::vector<engine::RoutineHandle> routines;
    };

    std::vector<Entry>::iterator FindById(const void* id);

    // Kept in registration order: Stop takes the first key of an id.
    std::vector<Entry> _activeRoutines;
};

}  // namespace OrvexCore::Game::Controllers
