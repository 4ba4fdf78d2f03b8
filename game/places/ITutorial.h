#pragma once

namespace hotel {

// The tutorial as the places see it: while it runs, guests' stays do not count down.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual bool IsRunning() const = 0;
};

}  // namespace hotel
