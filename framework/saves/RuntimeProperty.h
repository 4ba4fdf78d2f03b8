#pragma once

namespace OrvexCore::Game::RuntimeProperties {

// A value that lives only while the program runs; never saved.
template <class T>
class RuntimeProperty {
public:
    virtual ~RuntimeProperty() = default;
    virtual T value() const = 0;
};

}  // namespace OrvexCore::Game::RuntimeProperties
