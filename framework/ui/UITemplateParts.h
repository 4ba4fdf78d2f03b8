#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace OrvexCore::Game::Views::UI {

// What a UI template hands the view it builds: its parts by path below the root ("Dialog/Close") and the
// designer's field values ("_hideOnCloseClick": true).
class UITemplateParts {
public:
    UITemplateParts(engine::GameObject& root, const nlohmann::json& fields)
        : root_(&root), fields_(&fields) {}

    engine::GameObject* Find(std::string_view path) const;
    template <class T>
    T* Find(std::string_view path) const {
        engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    T Field(const char* name, T fallback) const {
        auto it = fields_->find(name);
        if (it == fields_->end()) return fallback;
        try {
            return it->get<T>();
        } catch (const nlohmann::json::exception&) {
            return fallback;
        }
    }
    const nlohmann::json& fields() const { return *fields_; }
    engine::GameObject& root() const { return *root_; }

private:
    engine::GameObject* root_;
    const nlohmann::json* fields_;
};

}  // namespace OrvexCore::Game::Views::UI
