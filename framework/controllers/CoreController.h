#pragma once

namespace engine {
class Injector;
}

namespace OrvexCore::Game::Controllers {

// Base of the framework's controllers: plain objects that the container creates, injects and then
// constructs once.
class CoreController {
public:
    virtual ~CoreController() = default;

    // Fills the injected members; overrides take their own after calling the base.
    virtual void Inject(engine::Injector&) {}

    // Subscribes to signals and sets up; the container calls it once, after filling the injected members.
    virtual void Construct() {}
};

}  // namespace OrvexCore::Game::Controllers
