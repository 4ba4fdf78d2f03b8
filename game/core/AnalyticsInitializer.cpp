/*
 * Hands analytics start-up to the engine's service from the component's Start.
 */
#include "game/core/AnalyticsInitializer.h"

#include "engine/platform/core/Analytics.h"
#include "engine/runtime/Engine.h"

namespace hotel {

void AnalyticsInitializer::Start() {
    engine().analytics().Initialize();
}

}  // namespace hotel
