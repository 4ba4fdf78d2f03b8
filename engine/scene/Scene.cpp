/*
 * Resolves a path by matching its first name against the roots and handing the rest to
 * Transform::Find.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Transform.h"

namespace engine {

Scene::Scene(Engine& engine, LifecycleHost& host, std::string name, int buildIndex)
    : engine_(&engine), host_(&host), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != head) continue;
        if (slash == std::string_view::npos) return root;
        // Roots may share a name, so a failed descent goes on to the next root.
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
