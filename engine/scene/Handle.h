/*
 * Pairs a typed pointer with the object's shared anchor; dereferences, comparisons and the bool
 * test all go through get(), which checks that the anchor still names an object.
 */
#pragma once

#include <memory>

#include "engine/scene/Object.h"

namespace engine {

// A reference to a scene object that reads as empty once the object has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : anchor_(object ? object->anchor() : nullptr), ptr_(object) {}
    // A source whose object is gone passes on a null pointer along with its emptied anchor.
    template <class U>
    Handle(const Handle<U>& other) : anchor_(other.anchor_), ptr_(other.get()) {}

    T* get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void Reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

private:
    template <class U>
    friend class Handle;
    // Keeps the small anchor alive, not the object, so holding a handle does not delay
    // destruction.
    std::shared_ptr<ObjectAnchor> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace engine
