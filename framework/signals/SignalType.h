#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/signals/Api/ISignal.h"

namespace OrvexSignals {

// A signal class as a value: what a hub needs to register it without knowing it at compile time.
class SignalType {
public:
    template <class S>
    static SignalType Of() {
        static_assert(std::is_base_of_v<Api::ISignal, S>, "a signal type derives from ISignal");
        static_assert(std::is_default_constructible_v<S>, "a signal type needs a parameterless constructor");
        return SignalType(typeid(S), [] { return std::unique_ptr<Api::ISignal>(new S()); });
    }

    std::type_index index() const { return index_; }
    // The full name of the class, as its signals' hash: namespaces joined by ".", nested classes by "+"
    // ("Game.Misc.OCSgnl.LevelSignals+Ready").
    const std::string& name() const { return name_; }
    std::unique_ptr<Api::ISignal> Create() const { return create_(); }

    static std::string NameOf(const std::type_info& type);
    // C++ names do not tell an enclosing class from a namespace, so a class that holds signals says so,
    // once, beside its definition (see DeclareSignalGroup).
    static bool DeclareEnclosingClass(const std::type_info& type);
    // Whether some signal class of this program has been given that hash.
    static bool IsKnownHash(const std::string& hash);

private:
    using Factory = std::unique_ptr<Api::ISignal> (*)();
    SignalType(const std::type_info& type, Factory create);

    std::type_index index_;
    std::string name_;
    Factory create_;
};

// Written at namespace scope after a class whose nested classes are signals:
//   inline const bool kLevelSignalsGroup = OrvexSignals::DeclareSignalGroup<LevelSignals>();
template <class Group>
bool DeclareSignalGroup() {
    return SignalType::DeclareEnclosingClass(typeid(Group));
}

}  // namespace OrvexSignals
