#pragma once

namespace hotel {

// Marker of every game signal; the hub stores signals under it.
class ISignal {
public:
    virtual ~ISignal() = default;
};

}  // namespace hotel
