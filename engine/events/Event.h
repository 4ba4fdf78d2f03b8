#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
        for (auto& s : subscriptions_) {
            if (s.id == token.id && s.removedAt == 0) return MarkRemoved(s);
        }
        return false;
    }

    // Removes the most recent matching subscription, like removing a delegate.
    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        const void* key = MethodKey(method);
        for (auto it = subscriptions_.rbegin(); it != subscriptions_.rend(); ++it) {
            if (it->removedAt == 0 && it->object == object && it->methodKey == key) return MarkRemoved(*it);
        }
        return false;
    }

    void Clear() {
        for (auto& s : subscriptions_)
            if (s.removedAt == 0) MarkRemoved(s);
    }

    int Count() const {
        int n = 0;
        for (const auto& s : subscriptions_) n += s.removedAt == 0 ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        const std::uint64_t start = ++stamp_;
        const std::size_t count = subscriptions_.size();
        ++depth_;
        struct DepthGuard {
            Event* self;
            ~DepthGuard() {
                if (--self->depth_ == 0) self->Compact();
            }
        } guard{this};
        for (std::size_t i = 0; i < count; ++i) {
            const Subscription& s = subscriptions_[i];
            if (s.addedAt < start && (s.removedAt == 0 || s.removedAt > start)) {
                // Hold the handler: it may remove itself, and a later Add may grow the vector.
                std::shared_ptr<const Handler> handler = s.handler;
                (*handler)(args...);
            }
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Subscription {
        std::uint64_t id;
        std::uint64_t addedAt;
        std::uint64_t removedAt;
        const void* object;
        const void* methodKey;
        std::shared_ptr<const Handler> handler;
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
        std::uint64_t id = ++nextId_;
        subscriptions_.push_back(
            {id, ++stamp_, 0, object, key, std::make_shared<const Handler>(std::move(handler))});
        return EventToken{id};
    }
    bool MarkRemoved(Subscription& s) {
        s.removedAt = ++stamp_;
        if (depth_ == 0) Compact();
        return true;
    }
    void Compact() {
        std::erase_if(subscriptions_, [](const Subscription& s) { return s.removedAt != 0; });
    }

    std::vector<Subscription> subscriptions_;
    std::uint64_t stamp_ = 0;
    std::uint64_t nextId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
