#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// A small number per class (its type key) and casts from a component to any class it may be, answered by
// a table from the component's own key after the first time: a look-up by type then compares numbers where
// dynamic_cast would compare type names. The table only records facts about the program's classes and is
// filled on the main thread, where all scene code runs.
class ComponentType {
public:
    template <class T>
    static int KeyOf() {
        static const int key = KeyOf(typeid(std::remove_cv_t<T>));
        return key;
    }
    static int KeyOf(const std::type_info& type);

    // The component as a T, or null when it is none (nor derived from one). `C` is Component or a class
    // derived from it, const when T is.
    template <class T, class C>
    static T* Cast(C* component) {
        static_assert(!std::is_const_v<C> || std::is_const_v<T>, "a const component casts to a const type");
        if (!component) return nullptr;
        auto* own = const_cast<std::remove_const_t<C>*>(component);
        Component* base = own;
        const int have = own->typeKey(), want = KeyOf<T>();
        std::int32_t offset = kUnknown;
        if (static_cast<std::size_t>(have) < offsets_.size()) {
            const auto& row = offsets_[static_cast<std::size_t>(have)];
            if (static_cast<std::size_t>(want) < row.size()) offset = row[static_cast<std::size_t>(want)];
        }
        if (offset == kUnknown) offset = Resolve<std::remove_cv_t<T>>(base, have, want);
        if (offset == kNone) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(base) + offset);
    }

private:
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNone = kUnknown + 1;

    // The distance from a component of key `have` to its T part is the same for every component of that
    // class, so one dynamic_cast settles it for all of them.
    template <class T>
    static std::int32_t Resolve(Component* component, int have, int want) {
        T* typed = dynamic_cast<T*>(component);
        std::int32_t offset = typed ? static_cast<std::int32_t>(reinterpret_cast<char*>(typed) -
                                                                reinterpret_cast<char*>(component))
                                    : kNone;
        Record(have, want, offset);
        return offset;
    }
    static void Record(int have, int want, std::int32_t offset);

    inline static std::vector<std::vector<std::int32_t>> offsets_;
};

}  // namespace engine
