#pragma once

#include <memory>

#include "framework/controllers/CoreController.h"

namespace engine {
class Engine;
}

namespace OrvexCore::Game::Views::UI {

class FlyingBunchIconsAnimationModel;

// Bursts a bunch's icons out on a disc around the start and then flies them to the end, one after another.
class FlyingBunchIconsAnimationController : public Controllers::CoreController {
public:
    void Inject(engine::Injector& injector) override;
    void Animate(const std::shared_ptr<FlyingBunchIconsAnimationModel>& model);

private:
    engine::Engine* engine_ = nullptr;
};

}  // namespace OrvexCore::Game::Views::UI
