#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/balance/UpgradePropertyView.h"
#include "framework/format/NumberExtensions.h"

namespace OrvexCore::Game::Views::UI {

// What the next level adds to the value; hidden when it adds nothing.
class ValueChangeAmountElementUpv : public UpgradePropertyViewElement {
public:
    std::string _prefix;
    bool _setPlusSignIfPositive = true;
    engine::Handle<engine::Text> _text;

    void Validate(bool) override;
};

}  // namespace OrvexCore::Game::Views::UI
