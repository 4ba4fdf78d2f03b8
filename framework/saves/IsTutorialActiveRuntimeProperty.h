#pragma once

#include "framework/saves/AuditedBoolRuntimeProperty.h"

namespace OrvexCore::Game::RuntimeProperties {

// True while a tutorial runs.
class IsTutorialActiveRuntimeProperty : public AuditedBoolRuntimeProperty {};

}  // namespace OrvexCore::Game::RuntimeProperties
