#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/events/CallbackList.h"

namespace engine {

// Identifies one subscription to an Event; pass it back to Remove.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A multicast callback field. The same handler added twice runs twice; Remove takes away one subscription;
// a handler added or removed while the event is being invoked does not change the call in progress.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) { return AddKeyed(nullptr, nullptr, std::move(handler)); }

    // Subscribes a member function; it can later be removed by the same object and function.
    template <class T>
    EventToken Add(T* object, void (T::*method)(Args...)) {
        return AddKeyed(object, MethodKey(method),
                        [object, method](Args... args) { (object->*method)(args...); });
    }

    bool Remove(EventToken token) {
        return token &&
               subscriptions_.RemoveIf([&](const auto& n) { return n.entry.id == token.id; }, 1) == 1;
    }

    // Removes the most recent matching subscription, like removing a delegate.
    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        const void* key = MethodKey(method);
        return subscriptions_.RemoveIf(
                   [&](const auto& n) { return n.entry.object == object && n.entry.methodKey == key; }, 1,
                   true) == 1;
    }

    void Clear() { subscriptions_.Clear(); }

    int Count() const { return static_cast<int>(subscriptions_.size()); }
    bool Empty() const { return subscriptions_.empty(); }

    void Invoke(Args... args) {
        subscriptions_.Walk([&](auto& node) { node.entry.handler(args...); });
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Subscription {
        std::uint64_t id;
        const void* object;
        const void* methodKey;
        Handler handler;
    };

    template <class M>
    static const void* MethodKey(M method) {
        // A stable address per distinct member-function pointer value.
        static std::deque<std::pair<M, int>> table;
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].first == method) return &table[i].second;
        table.push_back({method, 0});
        return &table.back().second;
    }

    EventToken AddKeyed(const void* object, const void* key, Handler handler) {
        const std::uint64_t id = ++nextId_;
        subscriptions_.Add({id, object, key, std::move(handler)});
        return EventToken{id};
    }

    CallbackList<Subscription> subscriptions_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
