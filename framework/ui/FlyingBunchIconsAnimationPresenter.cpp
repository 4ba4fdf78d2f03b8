/*
 * Keeps a map from id to area and turns a spawn request into a running animation. Areas add and
 * remove themselves; Spawn looks one up, builds a model for it, fills in the icons and hands it to
 * the controller. The map does not own the areas.
 */
#include "framework/ui/FlyingBunchIconsAnimationPresenter.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/ui/FlyingBunchIconsAnimationArea.h"
#include "framework/ui/FlyingBunchIconsAnimationController.h"
#include "framework/ui/FlyingBunchIconsAnimationModel.h"

namespace OrvexCore::Game::Views::UI {

void FlyingBunchIconsAnimationPresenter::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.Get(controller);
}

void FlyingBunchIconsAnimationPresenter::AddArea(FlyingBunchIconsAnimationArea* area) {
    if (!area) return;
    // emplace leaves an existing entry alone, so the first area with an id wins; adding the same
    // area twice is silent.
    auto [it, added] = _views.emplace(area->id(), area);
    if (!added && it->second != area) {
        engine::Log::Error("A flying icons area with id '" + area->id() + "' is registered already; '" +
                           area->gameObject().name() + "' is not.");
    }
}

void FlyingBunchIconsAnimationPresenter::RemoveArea(FlyingBunchIconsAnimationArea* area) {
    auto it = area ? _views.find(area->id()) : _views.end();
    // The pointer comparison keeps a rejected duplicate from removing the area that really holds
    // the id.
    if (it != _views.end() && it->second == area) _views.erase(it);
}

FlyingBunchIconsAnimationArea* FlyingBunchIconsAnimationPresenter::GetArea(const std::string& id) const {
    auto it = _views.find(id);
    return it == _views.end() ? nullptr : it->second;
}

std::shared_ptr<FlyingBunchIconsAnimationModel> FlyingBunchIconsAnimationPresenter::Spawn(
    const std::string& id, int amount, engine::Vector3 start, engine::Vector3 end) {
    FlyingBunchIconsAnimationArea* area = GetArea(id);
    if (!area) engine::Log::Error("There is no flying icons area with id '" + id + "'; no icons fly.");
    // The caller gets a model even for an unknown id, with amount 0 and no icons, so the result
    // needs no null check.
    auto model = std::make_shared<FlyingBunchIconsAnimationModel>(area, area ? amount : 0, start, end);
    // Must come before Animate, which returns at once on an empty list.
    model->CreateItems();
    if (controller) controller->Animate(model);
    return model;
}

}  // namespace OrvexCore::Game::Views::UI
