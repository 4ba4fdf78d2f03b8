/*
 * Ends the whole tutorial as soon as the step is entered.
 */
#include "game/ui/LastStep.h"

#include "game/ui/Tutorial.h"

namespace hotel {

void LastStep::OnEnter() {
    Tutorial->End();
}

}  // namespace hotel
