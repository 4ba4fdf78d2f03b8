#pragma once

namespace hotel {

// Maps a normalised time to a value.
template <class T>
class IEvaluatable {
public:
    virtual ~IEvaluatable() = default;
    virtual T Evaluate(float t) const = 0;
};

}  // namespace hotel
