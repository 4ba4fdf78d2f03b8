/*
 * Counts a session's events into a shared tally through handlers that Setup attaches to guests,
 * spawners, places and the signal hub. The handlers hold the tally by shared pointer, so it lives
 * as long as they do. Time and balance are not announced to it but read by Refresh on each update.
 */
#include "game/bot/PlayObserver.h"

#include "engine/runtime/Engine.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/economy/Balance.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawner.h"
#include "game/places/Place.h"

namespace hotel {

namespace {

// A guest counts as lost when it walks out without ever having been given a place.
void Follow(const std::shared_ptr<PlayTally>& tally, Guest& guest) {
    // Both handlers share this pair of flags, made once per guest, so a repeated check-in or walk
    // to the exit is counted once.
    auto placed = std::make_shared<bool>(false);
    auto gone = std::make_shared<bool>(false);
    guest.CheckedIn.Add([tally, placed](InteractablePlace&) {
        if (*placed) return;
        *placed = true;
        ++tally->guestsCheckedIn;
    });
    guest.WalkToExit.Add([tally, placed, gone](Guest&) {
        if (*gone) return;
        *gone = true;
        // Guests who had a place walk out too; the flag set at check-in keeps them from counting
        // as lost.
        if (!*placed) ++tally->guestsLost;
    });
}

}  // namespace

void PlayObserver::Setup(std::shared_ptr<PlayTally> tally) {
    tally_ = tally;
    engine::Engine* engine = &this->engine();
    // Joining a hotel already open, it takes up the guests already on their way.
    for (Guest* guest : engine->FindObjectsOfType<Guest>()) {
        ++tally->guestsArrived;
        Follow(tally, *guest);
    }
    for (GuestSpawner* spawner : engine->FindObjectsOfType<GuestSpawner>(true))
        spawner->GuestSpawned.Add([tally](Guest& guest) {
            ++tally->guestsArrived;
            Follow(tally, guest);
        });
    for (Place* place : engine->FindObjectsOfType<Place>(true)) {
        // Copied now, so the handler does not have to reach back into the place when it fires.
        const std::string id = place->Id();
        place->Bought.Add([engine, tally, id] {
            ++tally->placesBought;
            tally->purchases.push_back({engine->time().time(), id});
        });
    }
    if (SignalHub* hub = engine->FindObjectOfType<SignalHub>(true))
        hub->Get<Signals::EarnMoney>().On(*this, [tally](float amount) { tally->moneyEarned += amount; });
    balance_ = engine->FindObjectOfType<Balance>(true);
    Refresh();
}

void PlayObserver::Update() {
    Refresh();
}

void PlayObserver::Refresh() {
    if (!tally_) return;
    tally_->seconds = engine().time().time();
    if (balance_) tally_->balance = balance_->Amount();
}

}  // namespace hotel
