#pragma once

namespace engine {

class Injector;

// Reaches a class's Inject and Construct members. A class may befriend it to keep them private.
class InjectAccess {
public:
    template <class T>
    static constexpr bool injects = requires(T& object, Injector& injector) {
        object.Inject(injector);
    };
    template <class T>
    static constexpr bool constructs = requires(T& object) {
        object.Construct();
    };

    template <class T>
    static void Inject(T& object, Injector& injector) {
        object.Inject(injector);
    }
    template <class T>
    static void Construct(T& object) {
        object.Construct();
    }
};

// Has `void Inject(engine::Injector&)`: the container fills it in.
template <class T>
concept Injectable = InjectAccess::injects<T>;

// Has `void Construct()`: a plain object the container makes gets it once, after its injection.
template <class T>
concept ConstructedAfterInjection = InjectAccess::constructs<T>;

}  // namespace engine
