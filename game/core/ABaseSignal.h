#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/ISignal.h"

namespace hotel {

// A typed signal: handlers subscribe for ever (On) or for one dispatch (Once) and run synchronously in
// subscription order. There is no unsubscription.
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

    void On(Handler handler) { _callbacks.emplace_back(std::move(handler), -1); }
    void Once(Handler handler) { _callbacks.emplace_back(std::move(handler), 1); }
    // Like On, for a handler that belongs to a scene object: it is skipped once the owner is destroyed,
    // so a subscriber that goes away before the signal never runs on freed memory.
    void On(const engine::Object& owner, Handler handler) {
        engine::Handle<const engine::Object> alive(&owner);
        On(Handler([alive, handler = std::move(handler)](auto&&... args) {
            if (alive) handler(args...);
        }));
    }
    int SubscriptionCount() const { return static_cast<int>(_callbacks.size()); }

protected:
    // Walks the subscriptions present when the dispatch began; handlers added meanwhile wait for the
    // next dispatch. A Once subscription spent by an outer dispatch is skipped by a nested one. Spent
    // subscriptions are dropped afterwards. A throwing handler stops the walk and skips the pruning, as
    // the exception leaves the dispatch.
    template <class... Args>
    void DispatchToAll(Args&&... args) {
        const size_t count = _callbacks.size();
        ++_depth;
        for (size_t i = 0; i < count; ++i) {
            if (!_callbacks[i].IsAvailable()) continue;
            _callbacks[i].Handle();
            Handler handler = _callbacks[i].HandlerFn;
            try {
                handler(args...);
            } catch (...) {
                --_depth;
                throw;
            }
        }
        // Only the outermost dispatch prunes: a nested one must not move the slots the outer walk reads.
        if (--_depth == 0) std::erase_if(_callbacks, [](const Callback& c) { return !c.IsAvailable(); });
    }

private:
    std::vector<Callback> _callbacks;
    int _depth = 0;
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
