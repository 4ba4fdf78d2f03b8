#pragma once

#include "engine/scene/Behaviour.h"

namespace OrvexCore::Game::Views::UI {

class UpgradePropertyView;

// One part of an upgrade property's view (its caption, value, price button...), drawn from the view's
// model.
class UpgradePropertyViewElement : public engine::Behaviour {
public:
    void SetView(UpgradePropertyView* view) { _view = view; }
    virtual void InitInternal() {}
    virtual void Validate(bool animate) = 0;
    virtual void OnUpgrade() {}
    virtual void OnLevelUp() {}

protected:
    UpgradePropertyView* _view = nullptr;
};

}  // namespace OrvexCore::Game::Views::UI
