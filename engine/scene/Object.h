#pragma once

#include <memory>

namespace engine {

class Object;

// Shared between an object and the handles that point at it; emptied when the object is destroyed.
struct ObjectAnchor {
    Object* object = nullptr;
};

// Base of everything that lives in a scene and can be destroyed: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return id_; }
    const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }
    // True once Destroy has been asked for, before the object is actually gone at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Lifecycle;
    friend class SceneLoader;
    int id_;
    bool destroyRequested_ = false;
    std::shared_ptr<ObjectAnchor> anchor_;
};

}  // namespace engine
