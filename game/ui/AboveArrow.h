#pragma once

#include "engine/scene/Component.h"

namespace hotel {

// Marks the template of the arrow that hovers above a tutorial step's destination.
class AboveArrow : public engine::Component {};

}  // namespace hotel
