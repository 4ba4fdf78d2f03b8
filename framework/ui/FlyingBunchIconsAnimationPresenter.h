#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "framework/controllers/InSceneController.h"

namespace OrvexCore::Game::Views::UI {

class FlyingBunchIconsAnimationArea;
class FlyingBunchIconsAnimationController;
class FlyingBunchIconsAnimationModel;

// Where code asks for a bunch of flying icons, by area id.
class FlyingBunchIconsAnimationPresenter : public Controllers::InSceneController {
public:
    void Inject(engine::Injector& injector) override;

    void AddArea(FlyingBunchIconsAnimationArea* area);
    void RemoveArea(FlyingBunchIconsAnimationArea* area);
    FlyingBunchIconsAnimationArea* GetArea(const std::string& id) const;
    // The bunch, already animating; an unknown id is logged and gives a bunch of no icons.
    std::shared_ptr<FlyingBunchIconsAnimationModel> Spawn(const std::string& id, int amount,
                                                          engine::Vector3 start, engine::Vector3 end);

    FlyingBunchIconsAnimationController* controller = nullptr;

private:
    std::map<std::string, FlyingBunchIconsAnimationArea*> _views;
};

}  // namespace OrvexCore::Game::Views::UI
