#pragma once

#include <stdexcept>

namespace engine {

// A request the container cannot answer (nothing bound, ambiguous, circular, gone); the message names the
// type and who asked for it.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
