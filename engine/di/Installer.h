#pragma once

namespace engine {

class Container;

// Fills a context with bindings. Plain installers go to the project context (ProjectContext::AddInstaller);
// installers placed in a scene are InstallerComponents.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
