#pragma once

#include "engine/di/Installer.h"
#include "engine/scene/Component.h"

namespace engine {

// An installer that a scene builder places in its scene, with the scene references it binds as fields:
//   auto* installers = engine.CreateGameObject("Installers");
//   installers->AddComponent<ShopInstaller>(shop, balance);
// When the scene loads, every installer component in it runs (hierarchy order) before anything is
// injected; under a sub-context's root they run into that sub-context instead.
class InstallerComponent : public Component, public Installer {};

}  // namespace engine
