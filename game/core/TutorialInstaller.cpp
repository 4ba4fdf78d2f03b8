/*
 * Registers the tutorial objects after checking all three pointers, so that a missing one cannot
 * leave a partial set of bindings.
 */
#include "game/core/TutorialInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/scene/Template.h"
#include "game/places/ITutorial.h"
#include "game/ui/PlayerArrow.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialStep.h"

namespace hotel {

void TutorialInstaller::InstallBindings(engine::Container& container) {
    if (!_tutorial || !_playerArrow || !_aboveArrowTemplate) {
        engine::Log::Error(
            "TutorialInstaller: the tutorial, the player arrow or the above-arrow template is "
            "not set; nothing is bound");
        return;
    }
    container.BindInstance(*_tutorial);
    // The same tutorial object is bound a second time under its interface, for code that asks for
    // ITutorial.
    container.Bind<ITutorial>().FromInstance(static_cast<ITutorial&>(*_tutorial));
    container.BindInstance(*_playerArrow);
    // The id marks which template this is, since the type alone does not say.
    container.Bind<engine::Template>()
        .WithId(TutorialStep::kAboveArrowTemplateId)
        .FromInstance(*_aboveArrowTemplate);
}

}  // namespace hotel
