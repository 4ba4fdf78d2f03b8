#pragma once

#include "engine/scene/Behaviour.h"

namespace hotel {

// Marks where leaving guests walk to.
class ExitPoint : public engine::Behaviour {};

}  // namespace hotel
