#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/guests/SpecefiedAnimationPlace.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace hotel {

// A dumbbell station: the exercising guest holds a dumbbell in one hand or in each, and the dumbbells
// vanish when it leaves.
class Dumbells : public SpecefiedAnimationPlace {
public:
    enum class HandSide : std::int32_t { Left = 0, Right = 1 };

    // Set in the scene.
    const engine::Template* _dumbellTemplate = nullptr;
    HandSide _handSide = HandSide::Left;
    bool _bothHands = false;

    // The hands of the guest's current look that hold dumbbells; empty (logged) when the look has none.
    std::vector<engine::Transform*> GetHands(const Guest& guest) const;
    void SpawnDumbells(const Guest& guest);
    int SpawnedCount() const { return static_cast<int>(_spawnedDumbells.size()); }

protected:
    void OnPlaceGuest(Guest& guest) override;
    void OnRemoveGuest(Guest& guest) override;

private:
    std::vector<engine::Handle<engine::GameObject>> _spawnedDumbells;
};

}  // namespace hotel
