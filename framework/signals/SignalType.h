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
    // The fully qualified name of the class, as its signals' hash.
    const std::string& name() const { return name_; }
    std::unique_ptr<Api::ISignal> Create() const { return create_(); }

    static std::string NameOf(const std::type_info& type);

private:
    using Factory = std::unique_ptr<Api::ISignal> (*)();
    SignalType(const std::type_info& type, Factory create)
        : index_(type), name_(NameOf(type)), create_(create) {}

    std::type_index index_;
    std::string name_;
    Factory create_;
};

}  // namespace OrvexSignals
