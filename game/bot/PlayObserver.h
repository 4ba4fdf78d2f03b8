#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/bot/PlayTally.h"

namespace hotel {

class Balance;

// Keeps the tally of a session from the game's own announcements: guests made by the spawner, checked
// in or gone without a place, places bought, money earned, the balance. It only listens; it plays no
// part in the game. The tally is shared so that it outlives the scene.
class PlayObserver : public engine::Behaviour {
public:
    // Starts listening; called as soon as the observer joins the scene, before anything in it starts, so
    // that nothing announced is missed.
    void Setup(std::shared_ptr<PlayTally> tally);
    const std::shared_ptr<PlayTally>& tally() const { return tally_; }
    // Brings the time and balance up to date.
    void Refresh();

protected:
    void Update() override;

private:
    std::shared_ptr<PlayTally> tally_;
    engine::Handle<Balance> balance_;
};

}  // namespace hotel
