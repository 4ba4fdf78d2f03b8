#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace OrvexSignals {

// A callable with an identity, so that a signal can find the callbacks of a handler again. Two delegates
// are equal when they call the same method on the same object, or the same free function; a delegate made
// from a lambda is equal only to its own copies.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<F&, const Args&...>)
        Delegate(F function)
        : call_(std::make_shared<Call>(std::move(function))) {
        if constexpr (std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>) {
            identity_ = std::make_shared<MethodIdentity<void, F>>(nullptr, function);
        } else {
            identity_ = std::make_shared<UniqueIdentity>();
        }
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* target, Method method)
        : call_(
              std::make_shared<Call>([target, method](const Args&... args) { (target->*method)(args...); })),
          identity_(std::make_shared<MethodIdentity<T, Method>>(target, method)) {}

    void operator()(const Args&... args) const { (*call_)(args...); }
    explicit operator bool() const { return call_ != nullptr; }

    bool operator==(const Delegate& other) const {
        if (identity_ == other.identity_) return true;
        return identity_ && other.identity_ && identity_->Equals(*other.identity_);
    }

private:
    using Call = std::function<void(const Args&...)>;

    struct Identity {
        virtual ~Identity() = default;
        virtual bool Equals(const Identity& other) const = 0;
    };
    struct UniqueIdentity final : Identity {
        bool Equals(const Identity& other) const override { return this == &other; }
    };
    template <class T, class Method>
    struct MethodIdentity final : Identity {
        MethodIdentity(const T* t, Method m) : target(t), method(m) {}
        bool Equals(const Identity& other) const override {
            auto* same = dynamic_cast<const MethodIdentity*>(&other);
            return same && same->target == target && same->method == method;
        }
        const T* target;
        Method method;
    };

    std::shared_ptr<const Call> call_;
    std::shared_ptr<const Identity> identity_;
};

}  // namespace OrvexSignals
