#pragma once

#include "framework/signals/ABaseSignal.h"
#include "framework/signals/Delegate.h"
#include "framework/signals/SignalHub.h"

namespace OrvexSignals {

// A signal with zero to three arguments: ASignal<> takes none, ASignal<T, U> two. Concrete signal classes
// derive from it; a hub finds them by class.
template <class... Args>
class ASignal : public ABaseSignal<Delegate<Args...>> {
    static_assert(sizeof...(Args) <= 3, "signals take at most three arguments");

public:
    using Handler = Delegate<Args...>;

    // Runs the callbacks, then forwards to the parent hub (if asked to) and to the child hubs.
    void Dispatch(const Args&... args) {
        this->InvokeCallbacks(args...);
        SignalHub* hub = this->hub();
        if (!hub) return;
        if (this->dispatchToParent() && hub->parent()) {
            hub->parent()->DispatchToHash<Args...>(this->hash(), args...);
        }
        if (hub->propagateToSubs()) hub->DispatchToSubs<Args...>(this->hash(), args...);
    }

protected:
    ASignal() = default;
};

}  // namespace OrvexSignals
