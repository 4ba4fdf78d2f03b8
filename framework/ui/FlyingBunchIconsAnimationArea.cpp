/*
 * Enters the area in the presenter's registry on construction and takes it out on destruction, so
 * the registry's raw pointer is dropped before the area is gone.
 */
#include "framework/ui/FlyingBunchIconsAnimationArea.h"

#include "engine/di/Container.h"
#include "framework/ui/FlyingBunchIconsAnimationPresenter.h"

namespace OrvexCore::Game::Views::UI {

void FlyingBunchIconsAnimationArea::InjectMembers(engine::Injector& injector) {
    CoreUIView::InjectMembers(injector);
    injector.Get(presenter);
}

void FlyingBunchIconsAnimationArea::Construct() {
    if (presenter) presenter->AddArea(this);
}

void FlyingBunchIconsAnimationArea::OnDestroy() {
    CoreUIView::OnDestroy();
    if (presenter) presenter->RemoveArea(this);
}

}  // namespace OrvexCore::Game::Views::UI
