#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include "engine/events/CallbackList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/ISignal.h"

namespace hotel {

// A typed signal: handlers subscribe for ever (On) or for one dispatch (Once) and run synchronously in
// subscription order. There is no unsubscription, except that a component's subscription ends with it.
template <class Handler>
class ABaseSignal : public ISignal {
public:
    class Callback {
    public:
        Callback(Handler handler, std::int32_t repeatCount)
            : HandlerFn(std::move(handler)), _repeatCount(repeatCount) {}
        Handler HandlerFn;
        std::int32_t Priority = 1;
        void Handle() {
            if (_repeatCount > 0) --_repeatCount;
        }
        bool IsAvailable() const { return _repeatCount != 0; }

    private:
        std::int32_t _repeatCount;
    };

    void On(Handler handler) { _callbacks.Add(Callback(std::move(handler), -1)); }
    void Once(Handler handler) { _callbacks.Add(Callback(std::move(handler), 1)); }
    // The way a component subscribes: the subscription ends with its owner, so a subscriber that goes
    // away before the signal never runs on freed memory.
    void On(const engine::Object& owner, Handler handler) {
        _callbacks.Add(Callback(std::move(handler), -1),
                       [alive = engine::Handle<const engine::Object>(&owner)] { return bool(alive); });
    }
    int SubscriptionCount() const { return static_cast<int>(_callbacks.size()); }

protected:
    // Walks the subscriptions present when the dispatch began; handlers added meanwhile wait for the
    // next dispatch. A Once subscription spent by an outer dispatch is skipped by a nested one. Spent
    // subscriptions are dropped after the outermost dispatch. A throwing handler stops the walk and skips
    // the pruning, as the exception leaves the dispatch.
    template <class... Args>
    void DispatchToAll(Args&&... args) {
        _callbacks.Walk([&](auto& node) {
            Callback& callback = node.entry;
            if (!callback.IsAvailable()) return;
            callback.Handle();
            callback.HandlerFn(args...);
        });
        if (!_callbacks.walking()) _callbacks.RemoveIf([](const auto& n) { return !n.entry.IsAvailable(); });
    }

private:
    engine::CallbackList<Callback> _callbacks;
};

// A signal without argument.
class ASignal : public ABaseSignal<std::function<void()>> {
public:
    void Dispatch() { DispatchToAll(); }
};

// A signal with one argument.
template <class T>
class ASignalOf : public ABaseSignal<std::function<void(T)>> {
public:
    void Dispatch(T value) { this->DispatchToAll(value); }
};

}  // namespace hotel
