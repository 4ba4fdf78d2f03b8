#pragma once

namespace OrvexCore::Game::Views::UI {

class UITemplates;

// The framework's view kinds that UI templates may name.
class UIViewKinds {
public:
    static void RegisterAll(UITemplates& templates);
};

}  // namespace OrvexCore::Game::Views::UI
