#pragma once

namespace engine {

// The types a class is bound under by BindInterfacesTo / BindInterfacesAndSelfTo. A class declares them:
//   class Shop : public IShop, public IInitializable {
//   public:
//       using Interfaces = engine::InterfaceList<IShop, IInitializable>;
//   };
template <class... Types>
struct InterfaceList {};

namespace detail {

template <class T>
struct AsInterfaceList {
    using type = InterfaceList<T>;
};
template <class... Types>
struct AsInterfaceList<InterfaceList<Types...>> {
    using type = InterfaceList<Types...>;
};

template <class... Lists>
struct JoinInterfaceLists {
    using type = InterfaceList<>;
};
template <class... Types>
struct JoinInterfaceLists<InterfaceList<Types...>> {
    using type = InterfaceList<Types...>;
};
template <class... First, class... Second, class... Rest>
struct JoinInterfaceLists<InterfaceList<First...>, InterfaceList<Second...>, Rest...>
    : JoinInterfaceLists<InterfaceList<First..., Second...>, Rest...> {};

template <class T>
struct InterfacesOf {
    using type = InterfaceList<>;
};
template <class T>
requires requires {
    typename T::Interfaces;
}
struct InterfacesOf<T> {
    using type = typename T::Interfaces;
};

}  // namespace detail

// Types and lists of types, joined into one list: FlatInterfaceList<IFoo, InterfaceList<IBar, IBaz>>.
template <class... TypesOrLists>
using FlatInterfaceList =
    typename detail::JoinInterfaceLists<typename detail::AsInterfaceList<TypesOrLists>::type...>::type;

template <class T>
concept DeclaresInterfaces = requires {
    typename T::Interfaces;
};

// T::Interfaces, or an empty list.
template <class T>
using InterfacesOf = typename detail::InterfacesOf<T>::type;

}  // namespace engine
