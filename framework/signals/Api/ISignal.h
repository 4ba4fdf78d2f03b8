#pragma once

#include <string>

namespace OrvexSignals {
class SignalHub;
}

namespace OrvexSignals::Api {

// What a hub needs of any signal, whatever its arguments.
class ISignal {
public:
    virtual ~ISignal() = default;

    virtual SignalHub* hub() const = 0;
    virtual void SetHub(SignalHub* hub) = 0;
    virtual bool dispatchToParent() const = 0;
    virtual void SetDispatchToParent(bool value) = 0;
    // The full name of the signal's class; the same class has the same hash in every hub.
    virtual const std::string& hash() const = 0;
};

}  // namespace OrvexSignals::Api
