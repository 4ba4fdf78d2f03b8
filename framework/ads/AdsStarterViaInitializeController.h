#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/di/Roles.h"
#include "framework/ads/AdsStarterController.h"

namespace OrvexCore::Game::Ads {

// Starts ads as soon as the container initializes its objects.
class AdsStarterViaInitializeController : public AdsStarterController, public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<AdsStarterController, engine::IInitializable>;

    void Initialize() override { Start(); }
};

}  // namespace OrvexCore::Game::Ads
