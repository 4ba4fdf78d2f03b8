#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/scene/Behaviour.h"
#include "game/core/ISignal.h"

namespace hotel {

// The scene's signals: one shared instance per signal type, made on first request.
class SignalHub : public engine::Behaviour {
public:
    template <class T>
    T& Get() {
        auto& slot = _signals[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

private:
    std::map<std::type_index, std::unique_ptr<ISignal>> _signals;
};

}  // namespace hotel
