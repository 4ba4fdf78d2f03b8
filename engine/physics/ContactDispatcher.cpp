/*
 * Collects the contact changes of a physics step as events and later turns them into callbacks on
 * behaviours. Queue stores a change with the slots and serials of both colliders. Deliver walks
 * the events in the order they were queued and has Send tell side A first, then side B. Send
 * builds the contact as its side sees it, and CallOn runs through the listeners of the collider's
 * object, then those of the rigid body's object if it is a different one. Live compares stored and
 * current serials to decide whether an event may go on.
 */
#include "engine/physics/ContactDispatcher.h"

#include <exception>

#include "engine/events/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

const char* CallbackName(ContactDispatcher::Kind kind) {
    // The order must match Kind, whose value is the index.
    static const char* names[] = {"OnTriggerEnter",   "OnTriggerStay",   "OnTriggerExit",
                                  "OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    return names[static_cast<int>(kind)];
}

}  // namespace

void ContactDispatcher::Queue(bool trigger, PairChange change, const ColliderPair& pair,
                              const std::vector<ColliderProxy>& proxies) {
    // Kind lists three trigger values and then three collision ones, so the sum is right only
    // while PairChange counts Enter, Stay and Exit as 0, 1 and 2: a collision that stays gives 3 +
    // 1 = 4, CollisionStay.
    const int base = trigger ? 0 : 3;
    // The serials are taken now, since by delivery the slot may hold another collider. An ending
    // pair gets -1 for its detail, which leaves velocity, impulse and contacts at their defaults
    // in Send.
    events_.push_back({static_cast<Kind>(base + static_cast<int>(change)), pair.a, pair.b,
                       proxies[static_cast<size_t>(pair.a)].serial,
                       proxies[static_cast<size_t>(pair.b)].serial,
                       change == PairChange::Exit ? -1 : pair.detail});
}

// Every collider leaves the world through PhysicsWorld::Unregister before it is deleted, so a slot that
// still holds the serial of the event holds the same collider.
bool ContactDispatcher::Live(const Event& event) const {
    const ColliderProxy& a = (*proxies_)[static_cast<size_t>(event.slotA)];
    const ColliderProxy& b = (*proxies_)[static_cast<size_t>(event.slotB)];
    return a.collider && a.serial == event.serialA && b.collider && b.serial == event.serialB;
}

void ContactDispatcher::Deliver(std::vector<ColliderProxy>& proxies,
                                const std::vector<CollisionDetail>& details) {
    proxies_ = &proxies;
    details_ = &details;
    delivering_ = true;
    // Walks by index and copies the event, so a callback that makes events_ grow cannot invalidate
    // what is being read.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event event = events_[i];
        if (Live(event)) Send(event, true);
        // Asked again, because the calls for side A may have removed either collider.
        if (Live(event)) Send(event, false);
    }
    events_.clear();
    delivering_ = false;
}

void ContactDispatcher::Send(const Event& event, bool fromA) {
    const int self = fromA ? event.slotA : event.slotB;
    const int other = fromA ? event.slotB : event.slotA;
    // Asked again after the own object's calls, which may have added or removed the body.
    auto hasCarrier = [&] {
        const ColliderProxy& proxy = (*proxies_)[static_cast<size_t>(self)];
        // A body on the collider's own object is no separate carrier; counting it would call the
        // same behaviours twice.
        return proxy.body && &proxy.body->gameObject() != proxy.object;
    };
    if ((*proxies_)[static_cast<size_t>(self)].listeners.behaviours.empty() && !hasCarrier()) return;
    Collision collision;
    const bool isCollision = static_cast<int>(event.kind) >= static_cast<int>(Kind::CollisionEnter);
    if (isCollision) {
        collision.collider = (*proxies_)[static_cast<size_t>(other)].collider;
        collision.rigidbody = (*proxies_)[static_cast<size_t>(other)].body;
        collision.thisCollider = (*proxies_)[static_cast<size_t>(self)].collider;
        if (event.detail >= 0) {
            const CollisionDetail& detail = (*details_)[static_cast<size_t>(event.detail)];
            // The detail is kept from side A's view, so side B gets it mirrored: a normal of (0,
            // 1, 0) reaches B as (0, -1, 0), and velocity and impulse flip likewise.
            const float sign = fromA ? 1.0f : -1.0f;
            collision.relativeVelocity = detail.relativeVelocity * sign;
            collision.impulse = detail.impulse * sign;
            collision.contacts = detail.contacts;
            for (ContactPoint& contact : collision.contacts) contact.normal = contact.normal * sign;
        }
    }
    const Collision* details = isCollision ? &collision : nullptr;
    CallOn(self, false, event, fromA, details);
    if (Live(event) && hasCarrier()) CallOn(self, true, event, fromA, details);
}

// Each call may destroy, deactivate, register or add anything, so nothing is held across calls: the proxy,
// its listeners and the other collider are looked up again before each one.
void ContactDispatcher::CallOn(int slot, bool carrier, const Event& event, bool fromA,
                               const Collision* collision) {
    if (carrier) {
        ColliderProxy& proxy = (*proxies_)[static_cast<size_t>(slot)];
        proxy.carrierListeners.Refresh(proxy.body->gameObject());
    }
    // There is no end condition here: the list may shrink or grow during a call, so its size is
    // compared afresh in each round.
    for (size_t i = 0;; ++i) {
        if (!Live(event)) return;
        const ColliderProxy& proxy = (*proxies_)[static_cast<size_t>(slot)];
        const ContactListeners& listeners = carrier ? proxy.carrierListeners : proxy.listeners;
        if (i >= listeners.behaviours.size()) return;
        Behaviour* behaviour = listeners.behaviours[i].get();
        // An earlier call may have left this entry null or disabled; it is skipped and the later
        // ones still get their turn.
        if (!behaviour || !behaviour->enabledInLifecycle()) continue;
        Collider& other = *(*proxies_)[static_cast<size_t>(fromA ? event.slotB : event.slotA)].collider;
        try {
            switch (event.kind) {
                case Kind::TriggerEnter:
                    behaviour->OnTriggerEnter(other);
                    break;
                case Kind::TriggerStay:
                    behaviour->OnTriggerStay(other);
                    break;
                case Kind::TriggerExit:
                    behaviour->OnTriggerExit(other);
                    break;
                case Kind::CollisionEnter:
                    behaviour->OnCollisionEnter(*collision);
                    break;
                case Kind::CollisionStay:
                    behaviour->OnCollisionStay(*collision);
                    break;
                case Kind::CollisionExit:
                    behaviour->OnCollisionExit(*collision);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(Describe(slot, carrier, i, event) + " failed: " + e.what());
        } catch (...) {
            Log::Error(Describe(slot, carrier, i, event) + " failed with an unknown error");
        }
    }
}

// Names the callee of a failed callback, if it still exists after the failure.
std::string ContactDispatcher::Describe(int slot, bool carrier, size_t index, const Event& event) const {
    std::string call = CallbackName(event.kind);
    const ColliderProxy& proxy = (*proxies_)[static_cast<size_t>(slot)];
    // The failed call may have removed its own collider and the slot may already serve another, so
    // the serial of the matching side is checked before a listener is read.
    if (!proxy.collider || proxy.serial != (slot == event.slotA ? event.serialA : event.serialB)) return call;
    const ContactListeners& listeners = carrier ? proxy.carrierListeners : proxy.listeners;
    const Behaviour* behaviour =
        index < listeners.behaviours.size() ? listeners.behaviours[index].get() : nullptr;
    return behaviour ? behaviour->TypeName() + "." + call + " on '" + behaviour->name() + "'" : call;
}

}  // namespace engine
