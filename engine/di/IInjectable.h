#pragma once

namespace engine {

class Injector;

// A component that takes collaborators from the container. The container calls Inject once, before the
// component wakes; list every field there (`injector.Get(balance_)`). Plain classes need no base: a public
// (or, with `friend class engine::InjectAccess;`, private) `void Inject(engine::Injector&)` is enough.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Injector& injector) = 0;
};

}  // namespace engine
