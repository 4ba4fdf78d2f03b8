/*
 * Keeps the data of one bunch and creates its icons as children of the area, each placed at the
 * start point. CreateItems has to run before the animation, which works on the items list.
 */
#include "framework/ui/FlyingBunchIconsAnimationModel.h"

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "framework/ui/FlyingBunchIconsAnimationArea.h"

namespace OrvexCore::Game::Views::UI {

FlyingBunchIconsAnimationModel::FlyingBunchIconsAnimationModel(FlyingBunchIconsAnimationArea* area_,
                                                               int amount_, engine::Vector3 start_,
                                                               engine::Vector3 end_)
    : area(area_), amount(amount_), start(start_), end(end_) {}

void FlyingBunchIconsAnimationModel::CreateItems() {
    if (!area || !area->itemTemplate()) return;
    engine::Engine& engine = area->engine();
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* icon = engine.Instantiate(*area->itemTemplate(), &area->transform());
        // Stops at the first failed instantiation, so items may be shorter than amount but gets no
        // null entry.
        if (!icon) return;
        icon->SetActive(true);
        icon->transform().SetPosition(start);
        items.emplace_back(icon);
    }
}

}  // namespace OrvexCore::Game::Views::UI
