#pragma once

#include <functional>

namespace OrvexSignals::Api {

// One subscription to a signal: its handler's priority, countdown and conditions. The configuring calls
// return the callback itself so that they can be chained.
class ISignalCallback {
public:
    using Predicate = std::function<bool()>;

    virtual ~ISignalCallback() = default;

    virtual int priority() const = 0;
    virtual int countdown() const = 0;
    virtual bool IsAddedToSignal() const = 0;
    virtual void On() = 0;
    virtual void Once() = 0;
    virtual void Off() = 0;
    virtual ISignalCallback& When(Predicate predicate) = 0;
    virtual ISignalCallback& OffWhen(Predicate predicate, bool late) = 0;
    virtual ISignalCallback& Priority(int value) = 0;
    virtual ISignalCallback& Countdown(int value) = 0;
};

}  // namespace OrvexSignals::Api
