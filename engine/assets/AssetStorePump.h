#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {

class AssetStore;

// Steps an asset store once per frame, from a kept object; does nothing once its store is gone.
class AssetStorePump : public Behaviour {
public:
    explicit AssetStorePump(std::weak_ptr<AssetStore*> store) : store_(std::move(store)) {}

protected:
    void Update() override;

private:
    std::weak_ptr<AssetStore*> store_;
};

}  // namespace engine
