#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "framework/controllers/CoreModel.h"

namespace OrvexCore::Game::Views::UI {

class FlyingBunchIconsAnimationArea;

// One bunch of icons on its way: reports each arrival (ItemComplete) and the arrival of the last icon of
// the list (Complete) through its change signal.
class FlyingBunchIconsAnimationModel : public Models::CoreModel {
public:
    static constexpr unsigned Complete = 1;
    static constexpr unsigned ItemComplete = 2;

    FlyingBunchIconsAnimationModel(FlyingBunchIconsAnimationArea* area, int amount, engine::Vector3 start,
                                   engine::Vector3 end);

    engine::Handle<FlyingBunchIconsAnimationArea> area;
    int amount = 0;
    engine::Vector3 start;
    engine::Vector3 end;
    std::vector<engine::Handle<engine::GameObject>> items;

    void CreateItems();
    void DispatchItemComplete() { DispatchChange(ItemComplete); }
    void DispatchComplete() { DispatchChange(Complete); }
};

}  // namespace OrvexCore::Game::Views::UI
