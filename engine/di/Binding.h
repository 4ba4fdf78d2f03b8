#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

class Container;

// What a binding hands out: the object, as a pointer to its concrete type, and for scene objects a handle
// that tells whether it still exists.
struct BoundObject {
    void* object = nullptr;
    Handle<Object> life;
    bool tracksLife = false;

    bool gone() const { return tracksLife && !life; }
};

// One Bind statement, as Binder fills it in: the types it answers to, its id, how it makes or finds its
// object, and whether that object is shared.
struct Binding {
    enum class Scope { Transient, Single };

    struct Contract {
        const std::type_info* type;
        // From a pointer to the concrete type to a pointer to this contract.
        void* (*cast)(void* concrete) = nullptr;
    };

    struct SingleSlot {
        BoundObject made;
        bool done = false;
    };

    std::vector<Contract> contracts;
    std::string id;
    // Null until a concrete type is known (Bind<IFoo, IBar>() before To<Foo>()).
    const std::type_info* concrete = nullptr;
    Scope scope = Scope::Transient;
    bool eager = false;
    // Singles made with `new` share one object per concrete type and id, across Bind statements.
    bool sharesByType = false;
    // Empty: nothing says how to make the object.
    std::function<BoundObject(Container& owner)> make;
    // Plain instances are injected when their context starts.
    std::function<void(Container& owner)> injectInstance;
    std::shared_ptr<SingleSlot> single;
};

}  // namespace engine
