/*
 * Keeps a scene's objects in two lists: objects_ owns them, while roots_ holds plain pointers
 * whose order is the search order. The typed searches walk the roots and leave the descent into
 * each tree to GameObject. The public interface only reads the lists, so changes to them are left
 * to the friend classes.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Engine;
class LifecycleHost;

// A loaded scene: the game objects it owns and the roots of its hierarchy, in order.
class Scene {
public:
    Scene(Engine& engine, LifecycleHost& host, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return isLoaded_; }
    Engine& engine() const { return *engine_; }
    LifecycleHost& host() const { return *host_; }

    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    int objectCount() const { return static_cast<int>(objects_.size()); }
    // A root by name, or a path "Root/Child/Grandchild".
    GameObject* Find(std::string_view path) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        // Stops at the first root whose tree has a match, so root order decides between several.
        for (GameObject* root : roots_)
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        // Results stay grouped by root, and the vector is empty when nothing matches.
        for (GameObject* root : roots_) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

private:
    friend class Lifecycle;
    friend class SceneLoader;
    friend class GameObject;
    Engine* engine_;
    LifecycleHost* host_;
    std::string name_;
    int buildIndex_;
    bool isLoaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Not owning: an entry has to go before its object is freed, or the searches would follow a
    // dangling pointer.
    std::vector<GameObject*> roots_;
};

}  // namespace engine
