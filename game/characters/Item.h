#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace hotel {

class StackSize;

// One carriable object: its kind (an ItemsId value), the place that makes it, its icon and its pile size.
class Item : public engine::Behaviour {
public:
    // Set in the scene.
    std::string _icon;
    std::string _itemId;
    std::string _itemMaker;
    hotel::StackSize* _stackStackSize = nullptr;

    const std::string& Icon() const { return _icon; }
    const std::string& ItemId() const { return _itemId; }
    const std::string& ItemMakerId() const { return _itemMaker; }
    hotel::StackSize* StackSize() const { return _stackStackSize; }
    // How much the item raises the pile above it; 0 (logged) when its size is missing.
    float StackHeight() const;
    bool IsSameKind(const Item& other) const { return _itemId == other._itemId; }

private:
    mutable bool _reportedMissingSize = false;
};

}  // namespace hotel
