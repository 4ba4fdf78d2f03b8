#pragma once

#include "engine/scene/Behaviour.h"

namespace hotel {

// Starts the analytics service when the hotel scene starts.
class AnalyticsInitializer : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace hotel
