/*
 * Walks a slash-separated path down the child transforms, one name per level, and gives null as
 * soon as a level has no match.
 */
#include "framework/ui/UITemplateParts.h"

namespace OrvexCore::Game::Views::UI {

engine::GameObject* UITemplateParts::Find(std::string_view path) const {
    engine::Transform* at = &root_->transform();
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        engine::Transform* next = nullptr;
        // The first child with the name wins; a later namesake is not tried.
        for (int i = 0; i < at->childCount() && !next; ++i)
            if (at->GetChild(i)->gameObject().name() == name) next = at->GetChild(i);
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at ? &at->gameObject() : nullptr;
}

}  // namespace OrvexCore::Game::Views::UI
