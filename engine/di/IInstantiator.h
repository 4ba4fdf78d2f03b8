#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Template;
class Transform;

// Makes template instances whose components are injected before the tree wakes. Every container binds
// itself as IInstantiator (and as Container), so a spawner takes one with `injector.Get(instantiator_)`.
class IInstantiator {
public:
    virtual ~IInstantiator() = default;

    // Null when the template fails to build.
    virtual GameObject* Instantiate(const Template& prefab, Transform* parent = nullptr) = 0;
    virtual GameObject* Instantiate(const Template& prefab, Vector3 position, Quaternion rotation,
                                    Transform* parent = nullptr) = 0;
    // Null (and a logged error) when no template has the name.
    virtual GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr) = 0;

    // The instance's root component T, or null.
    template <class T>
    T* InstantiateComponent(const Template& prefab, Transform* parent = nullptr) {
        GameObject* root = Instantiate(prefab, parent);
        return root ? root->GetComponent<T>() : nullptr;
    }
};

}  // namespace engine
