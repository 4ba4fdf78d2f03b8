/*
 * Keeps the guests from the spawner in a line, head first, and turns an index in that line into a
 * standing point. A guest joins through AddGuest and drops out when its Populated or WalkToExit
 * event fires; both lead to RemoveGuestFromQueue, which walks the rest up to their new points.
 * Entries are handles, so a destroyed guest leaves an empty one until DropVanished clears it.
 */
#include "game/guests/ReceptionQueue.h"

#include <algorithm>

#include "engine/events/Log.h"
#include "engine/scene/Transform.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawner.h"

namespace hotel {

void ReceptionQueue::OnEnable() {
    if (!_spawner) {
        engine::Log::Error("Reception queue '" + name() + "' has no guest spawner; nobody joins it");
        return;
    }
    _subscribedSpawner = _spawner;
    _spawnedToken = _spawner->GuestSpawned.Add([this](Guest& guest) { AddGuest(guest); });
}

void ReceptionQueue::OnDisable() {
    // The handle remembers the spawner subscribed to, so the token goes back to that one even if
    // the scene field changes, and a destroyed spawner is skipped.
    if (_subscribedSpawner) _subscribedSpawner->GuestSpawned.Remove(_spawnedToken);
    _subscribedSpawner.Reset();
}

// Number 0 is the head. With three guests in line NextPoint asks for number 3, three deltas from
// the start.
engine::Vector3 ReceptionQueue::GetQueuePoint(int number) const {
    const engine::Vector3 start = _startPoint ? _startPoint->position() : transform().position();
    return start + _positionDelta * static_cast<float>(number);
}

std::vector<Guest*> ReceptionQueue::Guests() const {
    std::vector<Guest*> guests;
    for (const Queued& queued : _guestInQueue)
        if (queued.guest) guests.push_back(queued.guest.get());
    return guests;
}

void ReceptionQueue::AddGuest(Guest& guest) {
    DropVanished();
    Queued queued{&guest, {}, {}};
    queued.populated = guest.Populated.Add([this](Guest& g) { RemoveGuestFromQueue(g); });
    queued.walkToExit = guest.WalkToExit.Add([this](Guest& g) { RemoveGuestFromQueue(g); });
    _guestInQueue.push_back(std::move(queued));
    // The newcomer is already counted: with a limit of 5, the sixth guest makes 6 > 5 and the head
    // is sent off. The line itself shrinks only when WalkToExit reaches RemoveGuestFromQueue.
    if (GuestsCount() > _maxGuestsInQueue) {
        if (Guest* head = _guestInQueue.front().guest.get()) head->MoveExit();
    }
}

void ReceptionQueue::RemoveGuestFromQueue(Guest& guest) {
    auto it = std::find_if(_guestInQueue.begin(), _guestInQueue.end(),
                           [&guest](const Queued& queued) { return queued.guest.get() == &guest; });
    // A guest that is not in the line changes nothing, so a repeated call is harmless.
    if (it == _guestInQueue.end()) return;
    guest.Populated.Remove(it->populated);
    guest.WalkToExit.Remove(it->walkToExit);
    _guestInQueue.erase(it);
    ActualizeQueue();
}

void ReceptionQueue::ActualizeQueue() {
    // The loop below dereferences each handle unchecked, so empty ones must go first.
    DropVanished();
    for (int i = 0; i < GuestsCount(); ++i)
        _guestInQueue[static_cast<size_t>(i)].guest->WalkTo(GetQueuePoint(i), "its place in the queue");
}

void ReceptionQueue::DropVanished() {
    std::erase_if(_guestInQueue, [](const Queued& queued) { return !queued.guest; });
}

}  // namespace hotel
