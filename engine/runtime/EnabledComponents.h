#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Handle.h"

namespace engine {

// The enabled components of each kind that some system reads every frame, in the order they were enabled:
// a component joins in its OnEnable and leaves in its OnDisable, so that no frame searches the scenes for
// it. Kinds are told apart by their type key; a component is listed under the kind it names itself as.
// Entries are handles: one whose object went without its callbacks reads empty.
class EnabledComponents {
public:
    template <class T>
    void Add(T& component) {
        auto& list = ListOf<T>();
        std::erase_if(list, [](const Handle<T>& h) { return !h; });
        list.emplace_back(&component);
    }
    template <class T>
    void Remove(T& component) {
        std::erase_if(ListOf<T>(), [&](const Handle<T>& h) { return !h || h.get() == &component; });
    }
    // Empty when none of the kind was ever enabled.
    template <class T>
    const std::vector<Handle<T>>& Of() const {
        static const std::vector<Handle<T>> none;
        const auto key = static_cast<std::size_t>(ComponentType::KeyOf<T>());
        if (key >= lists_.size() || !lists_[key]) return none;
        return static_cast<const List<T>&>(*lists_[key]).items;
    }

private:
    struct ListBase {
        virtual ~ListBase() = default;
    };
    template <class T>
    struct List final : ListBase {
        std::vector<Handle<T>> items;
    };

    template <class T>
    std::vector<Handle<T>>& ListOf() {
        const auto key = static_cast<std::size_t>(ComponentType::KeyOf<T>());
        if (key >= lists_.size()) lists_.resize(key + 1);
        if (!lists_[key]) lists_[key] = std::make_unique<List<T>>();
        return static_cast<List<T>&>(*lists_[key]).items;
    }

    std::vector<std::unique_ptr<ListBase>> lists_;
};

}  // namespace engine
