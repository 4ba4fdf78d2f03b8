#pragma once

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace engine {

class LifecycleHost;

// Fills a fresh root object with its components and children.
using TemplateBuilder = std::function<void(GameObject& root)>;

// A prefab: a named builder of an object tree. Instances come from Engine::Instantiate; the prototype is
// one tree built on first use and never activated, so a template's components can be read without
// making an instance.
class Template {
public:
    Template(LifecycleHost& host, std::string name, TemplateBuilder builder);

    const std::string& name() const { return name_; }
    // Null when the builder failed.
    const GameObject* prototype() const;
    template <class T>
    const T* GetComponent() const {
        const GameObject* p = prototype();
        return p ? p->GetComponent<T>() : nullptr;
    }

private:
    friend class Lifecycle;
    friend class SceneLoader;
    friend class TemplateLibrary;
    LifecycleHost* host_;
    std::string name_;
    TemplateBuilder builder_;
    mutable GameObject* prototype_ = nullptr;
    mutable bool prototypeBuilt_ = false;
};

}  // namespace engine
