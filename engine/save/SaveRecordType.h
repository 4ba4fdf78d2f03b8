#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

// What the store knows of a record type when it writes or reads its type tag: the C++ type, its full
// name, and the alias the type declares, if any. A record declares an alias with a static member
// `saveTypeAlias` convertible to std::string_view; what the alias turns into is the alias hook's choice.
struct SaveRecordType {
    std::type_index type;
    std::string name;
    std::string alias;

    template <class T>
    static const SaveRecordType& Of() {
        static const SaveRecordType recordType{typeid(T), NameOf(typeid(T)), DeclaredAlias<T>()};
        return recordType;
    }

    // The readable, namespace-qualified name of a type ("hotel::PlaceSave").
    static std::string NameOf(const std::type_info& type);

private:
    template <class T>
    static std::string DeclaredAlias() {
        if constexpr (requires { std::string_view(T::saveTypeAlias); }) {
            return std::string(std::string_view(T::saveTypeAlias));
        } else {
            return {};
        }
    }
};

}  // namespace engine
