#pragma once

#include <any>

#include "framework/controllers/InjCoreBehaviour.h"

namespace OrvexCore::Game::Behaviours {

// A scene component that hands out one value: ValueProvider<> gives it as a plain object,
// ValueProvider<T> also as a T.
template <class T = void>
class ValueProvider;

template <>
class ValueProvider<void> : public InjCoreBehaviour {
public:
    virtual std::any valueRaw() const = 0;
};

template <class T>
class ValueProvider : public ValueProvider<> {
public:
    virtual T value() const = 0;
    std::any valueRaw() const override { return value(); }
};

using IntValueProvider = ValueProvider<int>;

}  // namespace OrvexCore::Game::Behaviours
