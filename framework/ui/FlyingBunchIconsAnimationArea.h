/*
 * Holds what a designer sets for one kind of flying icon, which the model and controller read when
 * a bunch is spawned.
 */
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Template.h"
#include "framework/ui/CoreUIView.h"

namespace OrvexCore::Game::Views::UI {

class FlyingBunchIconsAnimationPresenter;

// A screen area for one kind of flying icon, registered with the presenter under its id.
class FlyingBunchIconsAnimationArea : public CoreUIView {
public:
    // Key in the presenter's map; it must stay the same from Construct to OnDestroy, because
    // removal looks the area up by it again.
    std::string _id;
    const engine::Template* _itemTemplate = nullptr;
    // In both ranges x is the lower bound and y the upper.
    engine::Vector2 _radiusMinMax{40.0f, 120.0f};
    engine::Vector2 _durationMinMax{0.5f, 0.8f};

    const std::string& id() const { return _id; }
    const engine::Template* itemTemplate() const { return _itemTemplate; }
    engine::Vector2 radiusMinMax() const { return _radiusMinMax; }
    engine::Vector2 durationMinMax() const { return _durationMinMax; }

    void Construct() override;

    FlyingBunchIconsAnimationPresenter* presenter = nullptr;

protected:
    void InjectMembers(engine::Injector& injector) override;
    void OnDestroy() override;
};

}  // namespace OrvexCore::Game::Views::UI
