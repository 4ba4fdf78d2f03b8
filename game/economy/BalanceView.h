#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace hotel {

class Balance;

// The balance label: the whole amount, redrawn on every change.
class BalanceView : public engine::Behaviour {
public:
    // Set in the scene.
    Balance* _balance = nullptr;
    engine::Text* _text = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    engine::Handle<Balance> _subscribed;
    engine::EventToken _changedToken;
};

}  // namespace hotel
